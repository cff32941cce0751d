#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// A small generator that gives the same numbers on every machine.
class RandomSource final {
 public:
  explicit RandomSource(uint64_t seed) : _state(seed) {}

  uint64_t Next();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Between(float min, float max);

 private:
  uint64_t _state;
};

// The app's one random source.
class Random final {
 public:
  static void Seed(uint64_t seed) { Source() = RandomSource(seed); }
  static RandomSource& Source();

  // From `min` up to but not including `max`.
  static int Range(int min, int max) { return Source().Range(min, max); }
  static float Between(float min, float max) { return Source().Between(min, max); }
  static int Index(const auto& items) { return Range(0, static_cast<int>(items.size())); }
  // Throws when there is nothing to pick.
  static auto Pick(const auto& items) { return items.at(Index(items)); }

  template <class Items>
  [[nodiscard]] static Items Shuffled(Items items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
      std::swap(items[last], items[Range(0, last + 1)]);
    return items;
  }
};

}  // namespace engine
