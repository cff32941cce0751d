/*
 * Colliders and bodies enter their `RunningOnes` lists when enabled and leave them when disabled,
 * and `Physics` works from these lists. Bounds and point tests build a fresh `Shape` on each call,
 * so they follow the collider's present state.
 */
#include "engine/physics/collider.h"

#include "engine/objects/object.h"
#include "engine/objects/registry.h"
#include "engine/physics/shape.h"

namespace engine {

Rect Collider::WorldBounds() const { return Shape(*this).Bounds(); }
bool Collider::Contains(Vec2 worldPoint) const { return Shape(*this).Touches(Shape({{worldPoint}}, {})); }
Ref<Rigidbody> Collider::Body() const { return Owner().GetInParents<Rigidbody>(); }
void Collider::OnEnable() { RunningOnes<Collider>().push_back(this); }
void Collider::OnDisable() { std::erase(RunningOnes<Collider>(), this); }

Collider::Outline BoxCollider::LocalOutline() const {
  const auto corners = Rect::Around(offset, size).Corners();
  return {{corners.begin(), corners.end()}};
}

void Rigidbody::OnEnable() {
  // Moves made while the body was disabled are accepted, not held against walls.
  Teleport();
  RunningOnes<Rigidbody>().push_back(this);
}

void Rigidbody::OnDisable() { std::erase(RunningOnes<Rigidbody>(), this); }

}  // namespace engine
