#pragma once

#include "engine/drawing/camera.h"
#include "engine/input/input.h"
#include "engine/objects/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace TheTolvenzaCompany::Ebook {

// Whether the pointer went down in this frame with the object's collider topmost under it.
inline bool IsColliderPressed(const engine::Object& object) {
  if (!engine::Input::GetMouseButtonDown(0)) return false;
  const engine::Vec3 point = engine::Camera::Main()->ScreenToWorldPoint(engine::Input::MousePosition());
  const auto topmost = engine::Physics::OverlapPoint(point.Xy());
  return topmost && &topmost->Owner() == &object;
}

}  // namespace TheTolvenzaCompany::Ebook
