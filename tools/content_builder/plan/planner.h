#pragma once

#include "plan/plan.h"
#include "support/files.h"

namespace content {

// Reads all of `content`, and refuses what does not fit. `icons` is the Noto collection's icons.json.
Plan PlanContent(const fs::path& content, const fs::path& icons);

}  // namespace content
