#pragma once

#include "engine/drawing/camera.h"
#include "engine/widgets/canvas.h"
#include "foundation/layout/responsive_ui_behaviour.h"

namespace Kestrowind::InteractiveCore::Utils {

// Sizes the camera beside it so that a world unit is 100 units of a canvas.
class CameraCanvasSync final : public ResponsiveUIBehaviour {
 public:
  void OnResolutionChanged() override;

  engine::Ref<engine::Canvas> m_targetCanvas;
  // Shows more on a screen whose shape lies outside the two ratios.
  bool ClampRatioMode = false;
  engine::Vec2 MinRatio{4, 3};
  engine::Vec2 MaxRatio{21, 9};

 private:
  void Awake() override;
  float ZoomOut() const;

  engine::Ref<engine::Camera> m_targetCamera;
};

}  // namespace Kestrowind::InteractiveCore::Utils
