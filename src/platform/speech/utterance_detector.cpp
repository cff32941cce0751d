/*
 * Cuts the incoming samples into 10 ms frames, turns each into decibels, and after every new frame
 * judges the whole turn again to find its first and last loud frame. The state moves from waiting
 * to speaking to ended and never back. Utterance cuts the kept samples by those two frame numbers.
 */
#include "platform/speech/utterance_detector.h"

#include <algorithm>
#include <cmath>

#include "platform/speech/speech_decoder.h"

namespace platform {
namespace {

constexpr int kFrameSamples = kSpeechSampleRate / 100;

// In frames.
constexpr int kShortestSpeech = 8;
constexpr int kLongestSpeech = 600;
constexpr int kClosingQuiet = 55;
constexpr int kMargin = 15;

// In decibels, where 0 is full scale.
constexpr float kQuietestSpeech = -55;
constexpr float kSpeechOverRoom = 12;
constexpr float kSpeechRange = 34;

float Decibels(std::span<const int16_t> frame) {
  double sum = 0, squares = 0;
  for (const double sample : frame) sum += sample, squares += sample * sample;
  // Taking away the mean keeps a constant offset in the signal from counting as loudness.
  const double variance = (squares - sum * sum / frame.size()) / frame.size();
  // The floor of 1 keeps the logarithm finite in pure silence, at about -90 dB.
  return static_cast<float>(10 * std::log10(std::max(variance, 1.0) / (32768.0 * 32768.0)));
}

}  // namespace

void UtteranceDetector::Feed(std::span<const int16_t> samples) {
  if (_state == State::Ended) return;
  _samples.insert(_samples.end(), samples.begin(), samples.end());
  while (_state != State::Ended && (_decibels.size() + 1) * kFrameSamples <= _samples.size()) {
    _decibels.push_back(Decibels(std::span(_samples).subspan(_decibels.size() * kFrameSamples, kFrameSamples)));
    JudgeFrames();
  }
}

// Looks at all frames anew each time: a child who speaks at once shows how quiet the room is only later.
void UtteranceDetector::JudgeFrames() {
  std::vector<float> sorted = _decibels;
  const auto room = sorted.begin() + std::min<size_t>(sorted.size() / 20, kMargin);
  std::ranges::nth_element(sorted, room);
  // With the room at -60 and the loudest frame at -20, the three are -55, -48 and -54, so frames
  // count as loud from -48.
  const float threshold =
      std::max({kQuietestSpeech, *room + kSpeechOverRoom, std::ranges::max(_decibels) - kSpeechRange});

  const int count = static_cast<int>(_decibels.size());
  int loud = 0;
  for (int i = 0; i < count; ++i) {
    if (_decibels[i] < threshold) continue;
    if (loud < kShortestSpeech && i - _lastLoud > kMargin) loud = 0;  // That was only a click.
    if (loud++ == 0) _firstLoud = i;
    _lastLoud = i;
  }
  if (loud >= kShortestSpeech) _state = State::Speaking;
  // When frame 100 is the last loud one, the turn ends at a count of 156, after 55 quiet frames.
  if (_state == State::Speaking && (count - _lastLoud > kClosingQuiet || count - _firstLoud > kLongestSpeech)) {
    _state = State::Ended;
  }
}

float UtteranceDetector::Level() const {
  return _decibels.empty() ? 0 : std::clamp(1 - _decibels.back() / kQuietestSpeech, 0.f, 1.f);
}

std::span<const int16_t> UtteranceDetector::Utterance() const {
  if (_state == State::Waiting) return {};
  // Loud frames 40 to 90 give frames 25 to 104. The span points into _samples, so use it before
  // the next Feed.
  const size_t begin = std::max(0, _firstLoud - kMargin) * kFrameSamples;
  const size_t end = std::min<size_t>((_lastLoud + kMargin) * kFrameSamples, _samples.size());
  return std::span(_samples).subspan(begin, end - begin);
}

}  // namespace platform
