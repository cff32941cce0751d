#include "platform/speech/speech_decoder.h"

#include <flite/flite.h>
#include <gtest/gtest.h>

#include <cmath>

extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace platform {
namespace {

// The course's voice, raised by `speed` as a child's voice is.
std::vector<int16_t> Say(const std::string& text, double speed) {
  static cst_voice* const voice = (flite_init(), register_cmu_us_rms(nullptr));
  cst_wave* wave = flite_text_to_wave(text.c_str(), voice);
  const double step = speed * wave->sample_rate / kSpeechSampleRate;
  std::vector<int16_t> samples(kSpeechSampleRate / 2);
  for (double at = 0; at + 1 < wave->num_samples; at += step) {
    const auto i = static_cast<size_t>(at);
    samples.push_back(static_cast<int16_t>(std::lerp(wave->samples[i], wave->samples[i + 1], at - i)));
  }
  delete_wave(wave);
  samples.resize(samples.size() + kSpeechSampleRate / 2);
  return samples;
}

TEST(SpeechDecoder, TheAwaitedWordIsHeardThoughItSoundsLikeAnotherButAnotherWordIsNot) {
  // Each word was once heard as the one beside it.
  const std::vector<std::string> words{"hat", "hand", "pie",  "five",  "apple",    "purple",
                                       "egg", "bag",  "red",  "bread", "parrot",   "carrot",
                                       "owl", "oval", "ring", "moon",  "umbrella", "elephant"};
  SpeechDecoder decoder(words);
  for (const double speed : {1.0, 1.19}) {
    for (size_t i = 0; i + 2 < words.size(); i += 2) {
      EXPECT_EQ(decoder.Decode(Say(words[i], speed), words[i]), words[i]) << "at " << speed;
    }
    EXPECT_EQ(decoder.Decode(Say("umbrella", speed), "elephant"), "umbrella") << "at " << speed;
    EXPECT_EQ(decoder.Decode(Say("elephant", speed), "red"), "elephant") << "at " << speed;
  }
}

}  // namespace
}  // namespace platform
