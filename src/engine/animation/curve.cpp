/*
 * Finds the two keys around a time and blends their values by the ease of the later one.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {
namespace {

float Bounce(float t) {
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + top; };
  return t < 1 / 2.75f      ? arc(0, 0)
         : t < 2 / 2.75f    ? arc(1.5f, 0.75f)
         : t < 2.5f / 2.75f ? arc(2.25f, 0.9375f)
                            : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - rest * rest;
    case Ease::OutBack:
      // Overshoots before it settles: at t = 0.5 it is 1 - 0.25 * (1.35 - 1.7) = 1.0875.
      return 1 - rest * rest * (2.7f * rest - 1.7f);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
  }
  return t;
}

Curve::Curve(const std::vector<float>& values, Ease ease) : _spread(true) {
  // Three values get the times 0, 0.5 and 1. Counting at least two keeps a single value from
  // dividing by 0.
  const auto gaps = static_cast<float>(std::max<size_t>(values.size(), 2) - 1);
  for (const float value : values) _keys.emplace_back(static_cast<float>(_keys.size()) / gaps, value, ease);
}

float Curve::Evaluate(float time, float length) const {
  if (_keys.empty()) return 0;
  if (_spread) time = length > 0 ? time / length : 1;
  // The search needs keys in order of time. It gives `from.time <= time < to->time`, so two keys
  // at the same time make a jump and not a division by 0.
  const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (to == _keys.begin()) return to->value;
  const Key& from = to[-1];
  if (to == _keys.end()) return from.value;
  return from.value + (to->value - from.value) * Eased(to->ease, (time - from.time) / (to->time - from.time));
}

}  // namespace engine
