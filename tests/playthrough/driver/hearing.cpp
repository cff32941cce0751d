/*
 * Takes recordings through the stages of a spoken turn: the file becomes mono 16-bit samples, a
 * detector cuts out the utterance, the decoder turns it into text, and a card's phrase may then
 * judge that text. Hear stops at the text, while Judge goes on to the verdict. Ear keeps the
 * decoder and the vocabulary's sentences, so one Ear serves a whole run.
 */
#include "tests/playthrough/driver/hearing.h"

#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

extern "C" {
#include <libswresample/swresample.h>
}

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "ai/speaking/gubblefin_ai_supporter.h"
#include "engine/assets/assets.h"
#include "engine/runtime/engine.h"
#include "engine/storage/files.h"
#include "platform/speech/speech_decoder.h"
#include "platform/speech/speech_recognizer.h"
#include "platform/speech/utterance_detector.h"

namespace playthrough {
namespace {

std::vector<int16_t> Resampled(const std::vector<float>& frames, int channels, int rate) {
  AVChannelLayout from, to;
  av_channel_layout_default(&from, channels);
  av_channel_layout_default(&to, 1);
  SwrContext* resampler = nullptr;
  swr_alloc_set_opts2(&resampler, &to, AV_SAMPLE_FMT_S16, platform::kSpeechSampleRate, &from, AV_SAMPLE_FMT_FLT, rate,
                      0, nullptr);
  if (swr_init(resampler) < 0) throw std::runtime_error("cannot resample the recording");

  // The floats of the channels are interleaved, while the resampler counts samples per channel:
  // 1000 floats in stereo are a count of 500.
  const int count = static_cast<int>(frames.size()) / channels;
  // This is an upper bound. The vector is cut below to what the conversion really wrote, and to
  // nothing when that answers a negative error.
  std::vector<int16_t> samples(swr_get_out_samples(resampler, count));
  auto* out = reinterpret_cast<uint8_t*>(samples.data());
  const auto* in = reinterpret_cast<const uint8_t*>(frames.data());
  samples.resize(std::max(0, swr_convert(resampler, &out, static_cast<int>(samples.size()), &in, count)));
  swr_free(&resampler);
  return samples;
}

}  // namespace

std::vector<int16_t> AsMicrophoneSamples(std::string_view file, double speed) {
  const int descriptor = memfd_create("recording", 0);
  SF_INFO format{};
  // libsndfile reads here from a descriptor, so the bytes go into a file in memory. pwrite leaves
  // the file position at 0, where reading begins. An empty file writes 0 bytes and counts as no
  // recording. SF_TRUE lets sf_close close the descriptor too.
  SNDFILE* sound = pwrite(descriptor, file.data(), file.size(), 0) > 0
                       ? sf_open_fd(descriptor, SFM_READ, &format, SF_TRUE)
                       : nullptr;
  if (!sound) throw std::runtime_error("not a recording");
  std::vector<float> frames(format.frames * format.channels);
  sf_readf_float(sound, frames.data(), format.frames);
  sf_close(sound);
  // The samples stay the same and only their claimed rate changes: 16000 at a speed of 1.25 passes
  // for 20000, so the voice is a quarter higher and lasts four fifths of the time.
  return Resampled(frames, format.channels, static_cast<int>(format.samplerate * speed));
}

Ear::Ear() {
  const auto dataDir = std::filesystem::temp_directory_path() / ("gubblefin-hear-" + std::to_string(getpid()));
  {
    // The engine lives only in this block, long enough to load the decoder and the sentences, and
    // is gone before its folder is removed.
    const engine::Engine app({.dataDir = dataDir});
    _decoder = std::make_unique<platform::SpeechDecoder>(platform::SpeechRecognizer::Vocabulary());
    const auto sentences = engine::Assets::Get<engine::Json>("speech/vocabulary")["sentences"].Texts();
    _sentences.insert(sentences.begin(), sentences.end());
  }
  std::filesystem::remove_all(dataDir);
}

// Defined here because the header only declares SpeechDecoder, and unique_ptr needs the whole type
// to delete it.
Ear::~Ear() = default;

// Fed a frame's worth at a time, with a quiet room after the recording, until the turn would end.
std::vector<int16_t> Ear::Utterance(const std::vector<int16_t>& samples) {
  using platform::SpeechRecognizer;
  constexpr size_t kFrame = platform::kSpeechSampleRate / 60;
  const std::vector<int16_t> quiet(kFrame);
  platform::UtteranceDetector detector;
  for (size_t at = 0; detector.GetState() != platform::UtteranceDetector::State::Ended; at += kFrame) {
    const double seconds = static_cast<double>(at) / platform::kSpeechSampleRate;
    const bool waiting = detector.GetState() == platform::UtteranceDetector::State::Waiting;
    // Both limits count from the start of the recording, not from the first word. A silent
    // recording ends at the shorter wait for speech, whatever its length.
    if (seconds > (waiting ? SpeechRecognizer::kPatienceSeconds : SpeechRecognizer::kLongestTurnSeconds)) break;
    // The last slice may be short: 1000 samples in frames of 266 give three full slices and one of
    // 202, then quiet.
    detector.Feed(at < samples.size() ? std::span(samples).subspan(at, std::min(kFrame, samples.size() - at))
                                      : std::span(quiet));
  }
  const auto utterance = detector.Utterance();
  return {utterance.begin(), utterance.end()};
}

std::string Ear::Transcribe(const std::vector<int16_t>& utterance, const std::string& card) {
  if (card.empty()) return _decoder->Decode(utterance);
  return _decoder->Decode(utterance, {card});
}

Ear::Verdict Ear::Judge(const std::string& heard, const std::string& phrase) const {
  using namespace TheTolvenzaCompany::Activity::AISpeaking;
  if (heard.empty()) return Verdict::None;
  // The phrase must equal a vocabulary sentence to the letter, or it is judged as a flash card.
  const AIQuiz card{.Text = phrase, .Type = _sentences.contains(phrase) ? AIQuizType::Ebook : AIQuizType::FlashCard};
  return GubblefinAISupporter::IsCorrectAnswer(heard, card) ? Verdict::Right : Verdict::Wrong;
}

namespace {

std::vector<int16_t> Recording(const std::string& path) {
  const auto file = engine::Files::Read(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return AsMicrophoneSamples(*file);
}

}  // namespace

int Hear(const std::vector<std::string>& paths) {
  Ear ear;
  for (const std::string& path : paths) std::cout << ear.Transcribe(Ear::Utterance(Recording(path))) << std::endl;
  return 0;
}

int Judge(const std::vector<std::string>& pairs) {
  Ear ear;
  for (const std::string& pair : pairs) {
    // Splits at the last equals sign, so the path may hold one but the phrase may not:
    // "a=b.wav=cat" is the file "a=b.wav" and the phrase "cat".
    const size_t equals = pair.rfind('=');
    if (equals == std::string::npos) throw std::runtime_error("not FILE=PHRASE: " + pair);
    const std::string card = pair.substr(equals + 1);
    const auto verdict = ear.Judge(ear.Transcribe(Ear::Utterance(Recording(pair.substr(0, equals))), card), card);
    // Indexed by the verdict's value, so the order must stay that of Ear::Verdict.
    constexpr const char* kNames[] = {"right", "wrong", "none"};
    std::cout << kNames[static_cast<int>(verdict)] << std::endl;
  }
  return 0;
}

}  // namespace playthrough
