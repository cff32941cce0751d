#pragma once

#include "engine/objects/node.h"

namespace TheTolvenzaCompany::English::UI {

// Fills the map's scrolling content with the sea, what grows and swims in each region, and the dotted path.
void BuildMapScenery(engine::Node map);

}  // namespace TheTolvenzaCompany::English::UI
