#pragma once

#include <memory>
#include <string>

#include "engine/core/random.h"

namespace playthrough {

// Spoils JSON in a value, so that it still parses, or any bytes at random.
std::string Mutated(std::string bytes, engine::RandomSource& random);

// Stands between the app and the local services for as long as it exists, and spoils some of the replies.
class MutatingProxy final {
 public:
  explicit MutatingProxy(uint64_t seed);
  ~MutatingProxy();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace playthrough
