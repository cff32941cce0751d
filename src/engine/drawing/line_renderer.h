#pragma once

#include <vector>

#include "engine/drawing/graphic.h"

namespace engine {

// A line with round ends and corners, through points of the object's local space.
class LineRenderer final : public Graphic {
 public:
  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  std::vector<Vec2> points;
  float width = 1;
};

}  // namespace engine
