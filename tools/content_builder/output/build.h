#pragma once

#include <string>

#include "output/cache.h"

namespace content {

// Brings `output` up to date with `content`, and answers a line that says what was done.
std::string Build(const fs::path& content, const fs::path& icons, const fs::path& output, const Cache& cache);

}  // namespace content
