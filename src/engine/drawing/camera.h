#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/objects/component.h"

namespace engine {

// An orthographic view of the world, centred on its object. Screen points are pixels from the bottom left.
class Camera final : public Component {
 public:
  // The running camera tagged "MainCamera".
  static Ref<Camera> Main();
  // The running cameras in drawing order.
  static std::vector<Ref<Camera>> All();
  // Stands at the origin, on no object, and draws the overlay canvases last.
  static const Camera& Overlay();

  // What it shows, in world units.
  Rect View() const;
  Affine WorldToScreen() const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const { return WorldToScreen() * world.Xy(); }
  Vec3 ViewportToWorldPoint(Vec2 share) const { return View().PointAt(share); }
  Mat4 WorldToClip() const;

  // Half the height shown.
  float orthographicSize = 7.2f;
  // On a screen too narrow to show this half width, the camera shows more height instead.
  float minHalfWidth = 9.6f;
  // Later cameras draw over earlier ones.
  int depth = 0;
  // One bit for each object layer that it draws.
  uint32_t cullingMask = ~0u;
  // Without one, what earlier cameras drew shows through.
  std::optional<Color> backgroundColor = Color::Rgb(0x7fdcf5);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
