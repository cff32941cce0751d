#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease { Linear, Smooth, In, Out, OutBack, OutBounce, Step };

float Eased(Ease ease, float t);

// A value over time, written as keys, {{0, 0}, {0.2f, 30, Ease::Out}, {1, 0}}, or as values spread
// evenly over the whole length, {0, 30, 0}.
class Curve final {
 public:
  struct Key {
    // `ease` shapes the way to this key from the one before.
    Key(float time, float value, Ease ease = Ease::Smooth) : time(time), value(value), ease(ease) {}

    float time;
    float value;
    Ease ease;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}
  Curve(std::initializer_list<float> values) : Curve(std::vector<float>(values), Ease::Smooth) {}
  Curve(const std::vector<float>& values, Ease ease);
  static Curve Linear(std::initializer_list<float> values) { return Curve(values, Ease::Linear); }

  // Holds its first and last values outside its keys. Evenly spread values cover 0 to `length`.
  float Evaluate(float time, float length = 1) const;

 private:
  std::vector<Key> _keys;
  bool _spread = false;
};

}  // namespace engine
