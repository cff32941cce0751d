#pragma once

#include <array>

#include "local_services/handwriting/ink.h"

namespace local_services::handwriting {

// How much of the outline faces each of 8 directions in each of 6 x 6 cells, as a vector of length 1.
using Features = std::array<float, 6 * 6 * 8>;

// The same wherever the drawing lies and however large it is. All zero for blank paper.
Features ExtractFeatures(const Ink& ink);

}  // namespace local_services::handwriting
