#pragma once

#include "engine/core/math.h"
#include "engine/objects/component.h"

namespace engine {

class Painter;

// A component that draws. Where it stands among the others is told by its object's sorting fields.
class Graphic : public Component {
 public:
  static constexpr bool kCopyable = true;

  virtual void Draw(Painter& painter) const = 0;
  // The object's rectangle, unless the graphic has a size of its own.
  virtual Rect LocalBounds() const;
  Rect WorldBounds() const;
  void SetAlpha(float alpha) { color.a = alpha; }

  Color color = kWhite;
  // Whether the pointer stops here, and the widgets on this object or above it get its events.
  bool raycastTarget = false;
  // False lets the graphic show outside a `SpriteMask` above it.
  bool maskable = true;
};

}  // namespace engine
