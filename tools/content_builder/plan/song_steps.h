#pragma once

#include "plan/workshop.h"

namespace content {

// Films each songs/<subject>.song for the server, lists which lesson plays which, and names the clip player's keys.
// The course must have been planned.
void PlanSongs(Workshop& shop);

}  // namespace content
