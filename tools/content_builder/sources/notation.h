#pragma once

#include <map>
#include <string>

#include "music/score.h"

namespace content {

using Presets = std::map<std::string, Score>;

// Reads the right side of a line of a sounds file: a preset, an effect or a piece of music. See docs/content.md.
Score ParseScore(const std::string& recipe, const Presets& presets);

}  // namespace content
