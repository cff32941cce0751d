#pragma once

#include "foundation/layout/responsive_ui_behaviour.h"

namespace Kestrowind::InteractiveCore::Utils {

// Fills the parent, but for bars on a screen that is wider or narrower than the limits.
class AspectRatioClamper final : public ResponsiveUIBehaviour {
 public:
  void OnResolutionChanged() override;

  engine::Vec2 MaxRatio{21, 9};
  engine::Vec2 MinRatio{4, 3};
};

// Makes the `CanvasScaler` beside it match the height on a wide screen.
class AspectRatioMatchSize final : public ResponsiveUIBehaviour {
 public:
  void OnResolutionChanged() override;

  float DefaultMatch = 0.5f;
  float OverMatch = 1;
  engine::Vec2 MaxRatio{16, 9};
};

}  // namespace Kestrowind::InteractiveCore::Utils
