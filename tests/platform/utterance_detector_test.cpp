/*
 * Feeds a fresh detector a sine tone over random noise for each case, then checks whether it has
 * ended an utterance and how much sound it kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/speech/speech_decoder.h"
#include "platform/speech/utterance_detector.h"

namespace platform {
namespace {

TEST(UtteranceDetector, FindsSpeechOverTheRoomButNotAClickOrTheRoomItself) {
  struct Stretch {
    double seconds;
    double loudness;
  };
  struct Case {
    const char* what;
    double room;
    std::vector<Stretch> sound;
    double speechSeconds;
  };
  // A quiet of 0.6 seconds ends an utterance, but one of 0.3 does not: the two words count as 0.3
  // + 0.3 + 0.4 = 1 second with their pause.
  const Case cases[] = {
      {"a noisy room", 600, {{4, 0}}, 0},
      {"a click", 30, {{1, 0}, {0.02, 9000}, {2, 0}}, 0},
      {"a word in a noisy room", 300, {{1, 0}, {0.5, 6000}, {0.6, 0}}, 0.5},
      {"a word said at once", 30, {{0.5, 6000}, {0.6, 0}}, 0.5},
      {"two words with a pause", 30, {{1, 0}, {0.3, 3000}, {0.3, 0}, {0.4, 3000}, {0.6, 0}}, 1},
  };
  for (const auto& [what, room, sound, speechSeconds] : cases) {
    // The default seed makes the noise the same on each run.
    std::minstd_rand random;
    std::normal_distribution noise(0.0, room);
    UtteranceDetector detector;
    for (const auto& [seconds, loudness] : sound) {
      std::vector<int16_t> samples;
      for (int i = 0; i < seconds * kSpeechSampleRate; ++i)
        samples.push_back(static_cast<int16_t>(loudness * std::sin(i * 0.2) + noise(random)));
      detector.Feed(samples);
    }
    EXPECT_EQ(detector.GetState(),
              speechSeconds > 0 ? UtteranceDetector::State::Ended : UtteranceDetector::State::Waiting)
        << what;
    // The detector may keep some quiet around the speech: for 0.5 seconds spoken, 0.45 to 0.95
    // will do, and for none up to 0.45.
    EXPECT_NEAR(static_cast<double>(detector.Utterance().size()) / kSpeechSampleRate, speechSeconds + 0.2, 0.25)
        << what;
  }
}

}  // namespace
}  // namespace platform
