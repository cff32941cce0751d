/*
 * Turns clips into decoded sound and mixes the playing voices into one SDL device. A background
 * job decodes a clip and hands the result to its `Sound`. SDL calls `Fill` on its own thread,
 * which adds up the voices and moves their positions on, while `Follow` steers a voice from the
 * caller's side. One shared lock covers the voice list and the voices' fields, and each `Sound`
 * has its own for its samples; `Fill` takes them in that order.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/core/log.h"
#include "engine/drawing/display.h"
#include "engine/routines/worker.h"
#include "engine/video/media_reader.h"

namespace engine {
namespace {

struct Speakers {
  // 0 when there is none; unset until first asked for.
  std::optional<SDL_AudioDeviceID> device;
  // Guards `voices` and the fields of each voice, but not `device` or `recent`, so the calls that
  // use those two must stay on one thread.
  std::mutex mutex;
  std::vector<Voice*> voices;
  // The latest short sounds, which tend to come again.
  std::deque<std::pair<std::string, std::shared_ptr<Sound>>> recent;
} speakers;

void DecodeInto(Sound& sound, const AudioClip& clip) {
  MediaReader reader(clip.Read());
  std::vector<int16_t> all;
  while (const auto packet = reader.ReadPacket()) {
    reader.DecodeSound(*packet, [&](double, std::span<const int16_t> samples) {
      all.insert(all.end(), samples.begin(), samples.end());
    });
  }
  // Written in one go, so a voice finds either nothing or the whole clip.
  sound.Write(0, all);
}

}  // namespace

std::shared_ptr<Sound> Sound::Of(const AudioClip& clip) {
  constexpr float kShortSeconds = 4;
  constexpr size_t kRecentCount = 24;
  for (const auto& [key, sound] : speakers.recent) {
    if (key == clip.Key()) return sound;
  }
  const auto sound = std::make_shared<Sound>();
  detail::RunInBackground([sound, clip] { DecodeInto(*sound, clip); });
  if (clip.Length() < kShortSeconds) speakers.recent.emplace_back(clip.Key(), sound);
  // Drops the entry added first, even if it was just used; voices still playing it keep it alive.
  if (speakers.recent.size() > kRecentCount) speakers.recent.pop_front();
  return sound;
}

void Sound::Write(size_t position, std::span<const int16_t> samples) {
  const std::lock_guard lock(_mutex);
  // Never shrinks, and fills a gap with silence: 50 samples at position 100 need 250 values, so
  // 400 stay 400.
  _samples.resize(std::max(_samples.size(), 2 * position + samples.size()));
  std::ranges::copy(samples, _samples.data() + 2 * position);
}

size_t Sound::MixInto(std::span<float> mix, size_t position, float gain, bool loop) const {
  const std::lock_guard lock(_mutex);
  // Not decoded yet: wait, so that a word does not lose its first sound.
  if (_samples.empty()) return position;
  size_t at = 2 * position;
  for (float& sample : mix) {
    if (loop && at >= _samples.size()) at %= _samples.size();
    if (at < _samples.size()) sample += gain * _samples[at];
    // Runs on past the end without adding anything, so the position still keeps time for `Follow`.
    ++at;
  }
  return at / 2;
}

bool Voice::Audible() {
  if (!Display::Live()) return false;
  if (!speakers.device) {
    const SDL_AudioSpec wanted{
        .freq = Sound::kRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024, .callback = Fill};
    speakers.device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (*speakers.device == 0) Log::Warning("There is no sound device; playing on without sound");
    // SDL opens a device paused.
    PauseAll(false);
  }
  return *speakers.device != 0;
}

void Voice::PauseAll(bool paused) {
  if (speakers.device.value_or(0)) SDL_PauseAudioDevice(*speakers.device, paused);
}

void Voice::CloseDevice() {
  // Must not hold `speakers.mutex`: closing waits for a running `Fill`, which needs it. The device
  // is unset again, so the next `Audible` opens a new one.
  if (const auto device = std::exchange(speakers.device, {}).value_or(0)) SDL_CloseAudioDevice(device);
  speakers.recent.clear();
}

Voice::Voice(std::shared_ptr<const Sound> sound) : _sound(std::move(sound)) {
  const std::lock_guard lock(speakers.mutex);
  speakers.voices.push_back(this);
}

Voice::~Voice() {
  // Waits for a running `Fill`, which holds plain pointers to the voices.
  const std::lock_guard lock(speakers.mutex);
  std::erase(speakers.voices, this);
}

void Voice::Follow(double seconds, float gain, bool playing, bool loop) {
  constexpr double kAllowedDrift = 0.12;
  const std::lock_guard lock(speakers.mutex);
  // Nothing keeps time with looping music, and a jump in it would be heard.
  const bool drifted = !loop && std::abs(static_cast<double>(_position) / Sound::kRate - seconds) > kAllowedDrift;
  // At position 44100, 1.1 seconds is close enough, but 1.2 jumps to 52920.
  if (drifted) _position = static_cast<size_t>(seconds * Sound::kRate);
  _gain = gain;
  _playing = playing;
  _loop = loop;
}

void Voice::Fill(void*, uint8_t* bytes, int size) {
  static std::vector<float> mix;
  mix.assign(size / sizeof(int16_t), 0);
  const std::lock_guard lock(speakers.mutex);
  for (Voice* voice : speakers.voices) {
    if (voice->_playing) voice->_position = voice->_sound->MixInto(mix, voice->_position, voice->_gain, voice->_loop);
  }
  // Loud voices can add up beyond 16 bits, so 60000 becomes 32767.
  std::ranges::transform(mix, reinterpret_cast<int16_t*>(bytes),
                         [](float sample) { return static_cast<int16_t>(std::clamp(sample, -32767.f, 32767.f)); });
}

}  // namespace engine
