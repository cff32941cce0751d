/*
 * Records 16-bit mono samples from an SDL device, or simulates this with fed samples paced by the
 * clock. Starting picks the source, and reading then drains whichever was picked. One static
 * record holds the state, so there is a single recording at a time.
 */
#include "engine/audio/microphone.h"

#include <SDL.h>

#include <deque>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/display.h"

namespace engine {
namespace {

struct {
  SDL_AudioDeviceID device = 0;
  bool recording = false;
  bool lackReported = false;
  bool simulated = false;
  std::deque<int16_t> fed;
  long samplesRead = 0;
} microphone;

long SamplesByTheClock() { return static_cast<long>(Time::UnscaledNow() * Microphone::kSampleRate); }

}  // namespace

bool Microphone::Start() {
  Stop();
  microphone.samplesRead = SamplesByTheClock();
  // A simulated microphone opens no device, so switching simulation takes effect at the next
  // start.
  if (!microphone.simulated && Display::Live() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
    // Without a callback SDL queues what it captures, and without an obtained spec it converts to
    // the wanted format. Zero means failure.
    microphone.device = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
    // Devices open paused; this starts the capture.
    if (microphone.device) SDL_PauseAudioDevice(microphone.device, 0);
  }
  microphone.recording = microphone.simulated || microphone.device;
  if (!microphone.recording && !std::exchange(microphone.lackReported, true)) Log::Warning("There is no microphone");
  return microphone.recording;
}

void Microphone::Stop() {
  if (microphone.device) SDL_CloseAudioDevice(std::exchange(microphone.device, 0));
  // Fed samples are dropped only if a recording was on, so those fed before a start survive the
  // stop it begins with.
  if (std::exchange(microphone.recording, false)) microphone.fed.clear();
}

bool Microphone::IsRecording() { return microphone.recording; }

std::vector<int16_t> Microphone::Read() {
  std::vector<int16_t> samples;
  if (microphone.device) {
    samples.resize(SDL_GetQueuedAudioSize(microphone.device) / sizeof(int16_t));
    SDL_DequeueAudio(microphone.device, samples.data(), samples.size() * sizeof(int16_t));
  } else if (microphone.recording) {
    // As many samples as the clock has earned since the last read; where fed ones run out, the
    // rest stay zero, which is silence.
    samples.resize(SamplesByTheClock() - std::exchange(microphone.samplesRead, SamplesByTheClock()));
    for (size_t i = 0; i < samples.size() && !microphone.fed.empty(); ++i, microphone.fed.pop_front())
      samples[i] = microphone.fed.front();
  }
  return samples;
}

void Microphone::Simulate(bool simulate) { microphone.simulated = simulate; }
void Microphone::Feed(std::span<const int16_t> samples) {
  microphone.fed.insert(microphone.fed.end(), samples.begin(), samples.end());
}

}  // namespace engine
