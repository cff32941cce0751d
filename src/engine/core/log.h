#pragma once

#include <functional>
#include <string>

#include "engine/core/strings.h"

namespace engine {

// May be used from any thread. The parts of a line are joined as by `Str`.
class Log final {
 public:
  // A fault is a defect of the program or its content: a missing asset, or a callback that threw.
  enum class Level { Debug, Info, Warning, Error, Fault };
  using Listener = std::function<void(Level, const std::string&)>;

  static void Debug(const auto&... parts) { Write(Level::Debug, Str(parts...)); }
  static void Info(const auto&... parts) { Write(Level::Info, Str(parts...)); }
  static void Warning(const auto&... parts) { Write(Level::Warning, Str(parts...)); }
  static void Error(const auto&... parts) { Write(Level::Error, Str(parts...)); }
  static void Fault(const auto&... parts) { Write(Level::Fault, Str(parts...)); }
  static void Write(Level level, const std::string& line);

  // Lines below this level stay off the console.
  static void SetConsoleLevel(Level level);
  // A listener sees every line, on the thread that wrote it.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

}  // namespace engine
