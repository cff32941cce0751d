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

  const int count = static_cast<int>(frames.size()) / channels;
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
  SNDFILE* sound = pwrite(descriptor, file.data(), file.size(), 0) > 0
                       ? sf_open_fd(descriptor, SFM_READ, &format, SF_TRUE)
                       : nullptr;
  if (!sound) throw std::runtime_error("not a recording");
  std::vector<float> frames(format.frames * format.channels);
  sf_readf_float(sound, frames.data(), format.frames);
  sf_close(sound);
  return Resampled(frames, format.channels, static_cast<int>(format.samplerate * speed));
}

int Hear(const std::vector<std::string>& paths) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("gubblefin-hear-" + std::to_string(getpid()));
  platform::SpeechDecoder decoder([&] {
    const engine::Engine app({.dataDir = dataDir});
    return platform::SpeechRecognizer::Vocabulary();
  }());
  std::filesystem::remove_all(dataDir);

  for (const std::string& path : paths) {
    const auto file = engine::Files::Read(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    platform::UtteranceDetector detector;
    detector.Feed(AsMicrophoneSamples(*file));
    detector.Feed(std::vector<int16_t>(platform::kSpeechSampleRate));
    std::cout << decoder.Decode(detector.Utterance()) << std::endl;
  }
  return 0;
}

}  // namespace playthrough
