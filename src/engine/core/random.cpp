/*
 * Steps a 64-bit state once for each number drawn, so the seed and the order of calls decide every
 * result.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
  // An empty range draws nothing and leaves the sequence unmoved. The span is taken in 64 bits, as
  // `max - min` can overflow an int.
  return max <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

float RandomSource::Between(float min, float max) {
  // 24 bits fit a float exactly, so the share runs from 0 to just below 1.
  return min + (max - min) * static_cast<float>(Next() >> 40) / (1 << 24);
}

RandomSource& Random::Source() {
  static RandomSource source(0);
  return source;
}

}  // namespace engine
