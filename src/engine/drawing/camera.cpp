/*
 * Keeps the list of running cameras and works out what each one shows. `View` gives the visible
 * rectangle in world units, and the conversions to and from pixels and clip space all derive from
 * it, so they agree with each other.
 */
#include "engine/drawing/camera.h"

#include "engine/objects/object.h"
#include "engine/objects/registry.h"
#include "engine/runtime/screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
  for (Camera* camera : RunningOnes<Camera>()) {
    if (camera->Owner().tag == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> all(RunningOnes<Camera>().begin(), RunningOnes<Camera>().end());
  // The sort is stable, so cameras of equal depth keep their order in the running list.
  std::ranges::stable_sort(all, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return all;
}

const Camera& Camera::Overlay() {
  static const Camera overlay;
  return overlay;
}

Rect Camera::View() const {
  // At an aspect of 16:9, 9.6 / 1.78 is 5.4, so 7.2 wins and the view is 14.4 high. At 1:1 the 9.6
  // wins and it is 19.2 high.
  const float height = 2 * std::max(orthographicSize, minHalfWidth / Screen::Aspect());
  // The overlay camera has no object, so `Owner` must not be asked for it.
  return Rect::Around(this == &Overlay() ? Vec2{} : Owner().ToWorld({}), {height * Screen::Aspect(), height});
}

Affine Camera::WorldToScreen() const {
  const Rect view = View();
  const float scale = Screen::Size().y / view.Height();
  return {{scale, 0}, {0, scale}, -view.min * scale};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const { return View().PointAt(screen / Screen::Size()); }

Mat4 Camera::WorldToClip() const {
  const Rect view = View();
  // Clip space is 2 wide and 2 high around 0, so the view's centre lands on 0 and its edges on -1
  // and 1.
  const Vec2 scale = Vec2{2, 2} / view.Size();
  return Mat4::From({{scale.x, 0}, {0, scale.y}, -view.Center() * scale});
}

void Camera::OnEnable() { RunningOnes<Camera>().push_back(this); }
// The list holds plain pointers, so a camera must leave it when it stops running.
void Camera::OnDisable() { std::erase(RunningOnes<Camera>(), this); }

}  // namespace engine
