/*
 * Sets the camera's orthographic size from the height of the canvas, at the start and after each
 * change of screen size, with an optional zoom for extreme shapes.
 */
#include "foundation/layout/camera_canvas_sync.h"

#include "engine/core/log.h"
#include "engine/objects/object.h"
#include "engine/runtime/screen.h"

namespace Kestrowind::InteractiveCore::Utils {

void CameraCanvasSync::Awake() {
  m_targetCamera = Owner().Get<engine::Camera>();
  if (m_targetCamera->orthographicSize <= 0) m_targetCamera->orthographicSize = 8;
}

void CameraCanvasSync::OnResolutionChanged() {
  if (!m_targetCanvas) {
    m_targetCanvas = engine::FindOfType<engine::Canvas>();
    engine::Log::Warning("타겟 Canvas가 지정되지 않았습니다");
  }
  // Half the canvas height in world units: 1080 gives 5.4.
  const float halfHeight = m_targetCanvas->Owner().Size().y / 2 / engine::kCanvasUnitsPerWorldUnit;
  m_targetCamera->orthographicSize = ClampRatioMode ? halfHeight * ZoomOut() : halfHeight;
}

float CameraCanvasSync::ZoomOut() const {
  const float ratio = engine::Screen::Aspect();
  // Takes half of the deviation from the limit. An aspect of 2.8 is 1.2 times 21:9, so the factor
  // is 1.1.
  const auto halfwayTo = [ratio](engine::Vec2 limit) { return (ratio / RatioOf(limit) - 1) * 0.5f + 1; };
  engine::Log::Debug("onMode");
  engine::Log::Debug(ratio, " : ", RatioOf(MaxRatio));
  if (ratio > RatioOf(MaxRatio)) {
    engine::Log::Debug("over!", halfwayTo(MaxRatio));
    return halfwayTo(MaxRatio);
  }
  if (ratio < RatioOf(MinRatio)) {
    engine::Log::Debug("less!", halfwayTo(MinRatio));
    // Below the limit the factor is under 1, so it is inverted to enlarge the view as well: an
    // aspect of 1 against 4:3 gives 0.875, hence about 1.14.
    return 1 / halfwayTo(MinRatio);
  }
  return 1;
}

}  // namespace Kestrowind::InteractiveCore::Utils
