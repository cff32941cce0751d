/*
 * Adapts a widget or a canvas scaler to the screen's shape at the start and after each change of
 * size.
 */
#include "foundation/layout/aspect_ratio.h"

#include "engine/objects/object.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/canvas.h"

namespace Kestrowind::InteractiveCore::Utils {

void AspectRatioClamper::OnResolutionChanged() {
  const engine::Vec2 parent = Owner().Parent()->Size();
  if (engine::Screen::Aspect() > RatioOf(MaxRatio)) {
    // The size is relative to the parent: one of 3000 by 900 gives 2100 - 3000 = -900, which
    // leaves 450 free on each side.
    FillParent({parent.y * RatioOf(MaxRatio) - parent.x, 0});
  } else if (engine::Screen::Aspect() < RatioOf(MinRatio)) {
    FillParent({0, parent.x / RatioOf(MinRatio) - parent.y});
  } else {
    FillParent({});
  }
}

void AspectRatioMatchSize::OnResolutionChanged() {
  Owner().Get<engine::CanvasScaler>()->matchWidthOrHeight =
      engine::Screen::Aspect() > RatioOf(MaxRatio) ? OverMatch : DefaultMatch;
}

}  // namespace Kestrowind::InteractiveCore::Utils
