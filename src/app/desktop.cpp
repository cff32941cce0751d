/*
 * Reads the defaults for data folder, language and country from environment variables, and turns a
 * screen size given as text into two numbers.
 */
#include "app/desktop.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/strings.h"

namespace app {
namespace {

std::string FirstSet(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    // An empty variable counts as unset, so the next one is tried.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

std::string DefaultDataDir() {
  const std::string data = FirstSet({"XDG_DATA_HOME"});
  return (data.empty() ? FirstSet({"HOME"}) + "/.local/share" : data) + "/gubblefin";
}

engine::DeviceFacts DesktopFacts() {
  // As in "ko_KR.UTF-8".
  const std::string locale = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
  // C.UTF-8 has no underscore in third place and so gives no facts.
  if (locale.size() < 5 || locale[2] != '_') return {};
  return {.language = locale.substr(0, 2), .country = locale.substr(3, 2)};
}

std::pair<int, int> ParseScreenSize(const std::string& text) {
  const auto sides = engine::Split(text, 'x');
  const auto side = [&](size_t index) {
    // The wrong number of sides becomes 0, which the range check refuses.
    const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 320 || pixels > 8192)
      throw std::runtime_error("--screen: " + text + " is not a size such as 1920x1080");
    return pixels;
  };
  return {side(0), side(1)};
}

}  // namespace app
