#include "engine/widgets/canvas.h"

#include "engine/drawing/camera.h"
#include "engine/objects/object.h"
#include "engine/objects/registry.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/layout.h"

namespace engine {

void Canvas::ForceUpdate() {
  for (Canvas* canvas : RunningOnes<Canvas>()) canvas->Fit();
  LayoutGroup::ArrangeAll();
}

Affine Canvas::WorldToScreenFor(const Object& object) {
  const auto canvas = object.GetInParents<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->EffectiveCamera() : Camera::Main();
  return (camera ? *camera : Camera::Overlay()).WorldToScreen();
}

Ref<Camera> Canvas::EffectiveCamera() const {
  return mode == Mode::Overlay ? nullptr : camera ? camera : Camera::Main();
}

void Canvas::Fit() {
  const Ref<Camera> viewer = EffectiveCamera();
  const Rect view = (viewer ? *viewer : Camera::Overlay()).View();
  Object& object = Owner();
  const auto scaler = object.Get<CanvasScaler>();
  const Vec2 size = scaler ? scaler->CanvasSize() : view.Size() * kCanvasUnitsPerWorldUnit;
  const float parentScale = object.Parent() ? object.Parent()->LocalToWorld().y.Length() : 1;
  object.SetSize(size);
  if (parentScale > 0)
    object.SetLocalScale((scaler ? view.Height() / size.y : 1 / kCanvasUnitsPerWorldUnit) / parentScale);
  if (mode != Mode::World) object.SetPosition(view.Center());
}

void Canvas::OnEnable() { RunningOnes<Canvas>().push_back(this); }
void Canvas::OnDisable() { std::erase(RunningOnes<Canvas>(), this); }

Vec2 CanvasScaler::CanvasSize() const {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  const float pixelsPerUnit = matchWidthOrHeight
                                  ? std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), *matchWidthOrHeight))
                                  : std::min(ratio.x, ratio.y);
  return Screen::Size() / pixelsPerUnit;
}

}  // namespace engine
