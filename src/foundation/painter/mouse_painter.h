#pragma once

#include "foundation/painter/ink_canvas.h"

namespace Kestrowind::Painter::Sample {

// Paints on every canvas under the mouse while its button is held.
class MousePainter final : public engine::Component {
 public:
  enum class UseMethodType { RaycastHitInfo, WorldPoint, NearestSurfacePoint, DirectUV };

  std::optional<Brush> brush;
  UseMethodType useMethodType = UseMethodType::RaycastHitInfo;
  bool erase = false;

 private:
  void Update() override;
  bool Stroke(InkCanvas& canvas, const engine::RaycastHit& hit) const;
};

}  // namespace Kestrowind::Painter::Sample
