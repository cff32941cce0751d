#pragma once

#include <array>
#include <string>

#include "support/text.h"

namespace content {

// The languages in which everything exists, in the order in which the sources list them.
inline constexpr std::array<const char*, 4> kLanguages = {"en", "ko", "es", "pt"};

// Reads "English | Korean | Spanish | Portuguese", which Japanese and Chinese may follow.
Strings SplitLanguages(std::string text);

}  // namespace content
