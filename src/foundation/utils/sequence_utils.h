#pragma once

#include <queue>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Kestrowind::InteractiveCore::Utils {

// Each operation first seeds the app's random source with the whole seconds since the start, so calls
// within one second draw alike.
class IEnumerableUtil final {
 public:
  template <class T>
  static T RandomPick(const std::vector<T>& items) {
    Reseed();
    return engine::Random::Pick(items);
  }

  template <class T>
  [[nodiscard]] static std::vector<T> RandomSort(std::vector<T> items) {
    Reseed();
    return engine::Random::Shuffled(std::move(items));
  }

  template <class T>
  static std::queue<T> ToQueue(const std::vector<T>& items) {
    Reseed();
    return std::queue<T>({items.begin(), items.end()});
  }

 private:
  static void Reseed() { engine::Random::Seed(static_cast<uint64_t>(engine::Time::UnscaledNow())); }
};

}  // namespace Kestrowind::InteractiveCore::Utils

struct PairListMaker final {
  // Each item with its index.
  template <class T>
  static std::vector<std::pair<T, int>> MakeKeyValuePairs(const std::vector<T>& items) {
    std::vector<std::pair<T, int>> pairs;
    for (const T& item : items) pairs.emplace_back(item, static_cast<int>(pairs.size()));
    return pairs;
  }
};
