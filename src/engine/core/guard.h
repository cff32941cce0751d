#pragma once

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

// Runs a callback of the app for the frame loop: a failure is logged with `where()`, and the frame goes on.
void Guarded(auto&& where, auto&& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    Log::Fault("[Exception] ", where(), ": ", failure.what());
  }
}

inline auto Within(const char* name) {
  return [name] { return name; };
}

}  // namespace engine
