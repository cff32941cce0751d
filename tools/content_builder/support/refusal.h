#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace content {

// Stops the build because something in the sources does not fit.
template <typename... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs `work`, and puts `place` (a file, a line, a key) in front of whatever goes wrong in it.
template <typename Work>
auto Within(const std::string& place, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Refuse("{}: {}", place, error.what());
  }
}

}  // namespace content
