#include "platform/speech/speech_decoder.h"

#include <flite/flite.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace platform {
namespace {

// The course's voice, raised by `speed` as a child's voice is, and its sounds held `drawnOut` times as long.
std::vector<int16_t> Say(const std::string& text, double speed, double drawnOut = 1) {
  static cst_voice* const voice = (flite_init(), register_cmu_us_rms(nullptr));
  feat_set_float(voice->features, "duration_stretch", static_cast<float>(drawnOut));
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
      // Told to expect another phrase, it still hears this one.
      if (speed == 1.0) {
        EXPECT_EQ(decoder.Decode(Say(phrase, speed), {phrases[(&phrase - phrases.data() + 3) % phrases.size()]}),
                  heard);
      }
    }
  }
}

const std::vector<std::string> kShortWords{"star", "car", "two", "four", "cow", "moon", "fish", "hat", "hand", "apple"};

// People hold a short word far longer than a synthetic voice does.
TEST(SpeechDecoder, HearsAShortWordDrawnOut) {
  SpeechDecoder decoder(kShortWords);
  for (const std::string word : {"car", "two", "four", "fish"}) EXPECT_EQ(decoder.Decode(Say(word, 1, 2)), word);
}

// Held even longer, "star" fits no phrase at the speed that fits best, but the card's phrase at another.
TEST(SpeechDecoder, HearsTheExpectedPhraseAtASpeedThatFitsLess) {
  const std::vector<int16_t> star = Say("star", 1, 2.5);
  EXPECT_EQ(SpeechDecoder(kShortWords).Decode(star), "");
  EXPECT_EQ(SpeechDecoder(kShortWords).Decode(star, {"star"}), "star");
  EXPECT_EQ(SpeechDecoder(kShortWords).Decode(star, {"moon"}), "");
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
