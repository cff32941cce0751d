#pragma once

#include "engine/objects/node.h"

namespace Kestrowind::Dev {

// The back, previous and next buttons, for every scene that plays activities. Answers the `CoreUI`'s object.
engine::Node BuildCoreUI(engine::Node scene);

void BuildActivityScene(engine::Node root);

}  // namespace Kestrowind::Dev
