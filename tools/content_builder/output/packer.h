#pragma once

#include "output/cache.h"
#include "plan/plan.h"

namespace content {

// Writes the bundles, the catalogue and the server's files into `folder`, and removes what is no longer part of them.
void Pack(const Plan& plan, const Cache& cache, const fs::path& folder);

}  // namespace content
