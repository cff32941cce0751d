/*
 * Sends each line to the console, if its level is high enough, and to all listeners whatever the
 * level. One lock covers the whole of `Write`, so lines from several threads do not mix, but a
 * slow listener holds up the others.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  // Lets everything through, so that `consoleLevel` alone decides.
  LogState() { console.set_pattern("%T.%e %L %v"), console.set_level(spdlog::level::trace); }

  // Recursive, so a listener may write a line itself without locking up its thread.
  std::recursive_mutex mutex;
  spdlog::logger console{"app", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  Log::Level consoleLevel = Log::Level::Warning;
  std::map<int, Log::Listener> listeners;
  int lastId = 0;
};

// Never destroyed: destructors of other statics may still log.
LogState& TheLog() {
  static auto* state = new LogState;
  return *state;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
  using enum spdlog::level::level_enum;
  // Indexed by `Level`, so both must keep the same order.
  constexpr spdlog::level::level_enum kLevels[] = {debug, info, warn, err, critical};
  LogState& log = TheLog();
  const std::lock_guard lock(log.mutex);
  if (level >= log.consoleLevel) log.console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
  for (const auto& [id, listener] : log.listeners) listener(level, line);
}

void Log::SetConsoleLevel(Level level) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().consoleLevel = level;
}

int Log::AddListener(Listener listener) {
  const std::lock_guard lock(TheLog().mutex);
  // Identifiers start at 1 and are not used again after removal.
  TheLog().listeners[++TheLog().lastId] = std::move(listener);
  return TheLog().lastId;
}

void Log::RemoveListener(int id) {
  const std::lock_guard lock(TheLog().mutex);
  TheLog().listeners.erase(id);
}

}  // namespace engine
