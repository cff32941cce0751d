#pragma once

#include "output/cache.h"
#include "plan/plan.h"

namespace content {

// Runs the jobs whose products the cache lacks, on every core, and shows progress. Answers how many there were.
size_t MakeMissing(const Plan& plan, const Cache& cache);

}  // namespace content
