#pragma once

#include "engine/objects/node.h"

namespace kit {

// A row of four pictures to collect, for the top right corner of a canvas. Each child is a slot with an
// `Image`, whose child 0 is a hidden tick. The card behind them is the node's own picture.
engine::Node Checklist(engine::Node node);

// Shows a won picture large, on a sunburst; inactive. Its child 2 has the picture's `SpriteRenderer`.
engine::Node CloseUp(engine::Node node);

}  // namespace kit
