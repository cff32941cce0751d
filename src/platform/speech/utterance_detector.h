#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Finds where speech begins and ends in what a microphone hears, by its loudness over the room's.
class UtteranceDetector final {
 public:
  enum class State { Waiting, Speaking, Ended };

  // Takes the next mono samples at kSpeechSampleRate. Those after the end are ignored.
  void Feed(std::span<const int16_t> samples);

  State GetState() const { return _state; }

  // The loudness of the latest samples, from 0 to 1.
  float Level() const;

  // The speech so far with a little of the quiet around it; empty while waiting.
  std::span<const int16_t> Utterance() const;

 private:
  void JudgeFrames();

  State _state = State::Waiting;
  std::vector<int16_t> _samples;
  std::vector<float> _decibels;  // One for each frame of 10 ms.
  int _firstLoud = 0;
  int _lastLoud = 0;
};

}  // namespace platform
