#pragma once

#include <string>
#include <utility>

#include "engine/runtime/application.h"

// The defaults of the options, which follow the desktop.
namespace app {

std::string DefaultDataDir();
// The language and country of the locale.
engine::DeviceFacts DesktopFacts();
// Reads "1920x1080". Throws, naming the option, for anything else.
std::pair<int, int> ParseScreenSize(const std::string& text);

}  // namespace app
