#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/collider.h"

namespace engine {

// A collider's outline in world units, for Box2D's tests. For the engine alone.
class Shape final {
 public:
  Shape(const Collider::Outline& outline, const Affine& toWorld);
  explicit Shape(const Collider& collider);

  const Rect& Bounds() const { return _bounds; }
  bool Touches(const Shape& other, float reach = 0) const;
  // The shortest move that takes this shape, shifted by `shift`, out of `other`.
  Vec2 WayOut(Vec2 shift, const Shape& other) const;

 private:
  const b2Shape& Get() const { return _round ? static_cast<const b2Shape&>(_circle) : _polygon; }

  bool _round;
  b2CircleShape _circle;
  b2PolygonShape _polygon;
  Rect _bounds;
};

}  // namespace engine
