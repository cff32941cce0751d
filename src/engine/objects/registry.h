#pragma once

#include <vector>

namespace engine {

// The running components of one class, in the order they were enabled. For the engine alone.
template <class T>
std::vector<T*>& RunningOnes() {
  static std::vector<T*> running;
  return running;
}

}  // namespace engine
