#include "platform/speech/speech_decoder.h"

#include <flite/flite.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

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

// Untold which word to expect; words that share most of their sounds ("hat", "hand") are beyond it.
TEST(SpeechDecoder, HearsTheWordOrSentenceSaidUntold) {
  const std::vector<std::string> phrases{"apple", "umbrella", "elephant", "moon",  "fish",           "rainbow",
                                         "tiger", "banana",   "pencil",   "seven", "I see the cow.", "I see the duck."};
  SpeechDecoder decoder(phrases);
  for (const double speed : {1.0, 1.19}) {
    for (const std::string& phrase : phrases) {
      std::string heard = phrase;
      std::erase(heard, '.');
      heard[0] = static_cast<char>(std::tolower(heard[0]));
      EXPECT_EQ(decoder.Decode(Say(phrase, speed)), heard) << "at " << speed;
    }
  }
}

TEST(SpeechDecoder, HearsNothingInNoiseOrHum) {
  SpeechDecoder decoder({"hat", "red", "bee", "moon", "sun", "fish"});
  std::minstd_rand random(7);
  std::normal_distribution<float> noise(0, 3000);
  std::vector<int16_t> hiss(kSpeechSampleRate), hum(kSpeechSampleRate);
  for (size_t i = 0; i < hiss.size(); ++i) {
    hiss[i] = static_cast<int16_t>(noise(random));
    hum[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * std::numbers::pi * 220 / kSpeechSampleRate));
  }
  EXPECT_EQ(decoder.Decode(hiss), "");
  EXPECT_EQ(decoder.Decode(hum), "");
}

}  // namespace
}  // namespace platform
