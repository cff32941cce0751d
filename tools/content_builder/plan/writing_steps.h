#pragma once

#include "plan/workshop.h"

namespace content {

// From content/writing: each letter's shape "writing/letter_A" and its strokes "writing/strokes_A" in
// canvas units, and the server's handwriting model.
void PlanWriting(Workshop& shop);

}  // namespace content
