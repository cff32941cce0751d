/*
 * Turns a held mouse button into strokes, one round per frame. A ray from the main camera gives
 * the hits, and each canvas on a hit object gets a stroke by the chosen method, so objects behind
 * the first are painted too.
 */
#include "foundation/painter/mouse_painter.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/objects/object.h"

namespace Kestrowind::Painter::Sample {

void MousePainter::Update() {
  if (!engine::Input::GetMouseButton(0)) return;
  for (const auto& hit : engine::Physics::RaycastAll(*engine::Camera::Main(), engine::Input::MousePosition())) {
    for (const auto& canvas : hit.collider->Owner().GetAll<InkCanvas>()) {
      // A missing brush also ends here, once per canvas and frame.
      if (!Stroke(*canvas, hit)) engine::Log::Error("Failed to paint.");
    }
  }
}

bool MousePainter::Stroke(InkCanvas& canvas, const engine::RaycastHit& hit) const {
  switch (useMethodType) {
    case UseMethodType::RaycastHitInfo:
      return erase ? canvas.Erase(brush, hit) : canvas.Paint(brush, hit);
    case UseMethodType::WorldPoint:
      return erase ? canvas.Erase(brush, hit.point) : canvas.Paint(brush, hit.point);
    case UseMethodType::NearestSurfacePoint:
      return erase ? canvas.EraseNearestTriangleSurface(brush, hit.point)
                   : canvas.PaintNearestTriangleSurface(brush, hit.point);
    case UseMethodType::DirectUV:
      // Only warns: the stroke still goes to whatever coordinate the hit carries.
      if (!hit.collider.As<engine::MeshCollider>())
        engine::Log::Warning("Raycast may be unexpected if you do not use MeshCollider.");
      return erase ? canvas.EraseUVDirect(brush, hit.textureCoord) : canvas.PaintUVDirect(brush, hit.textureCoord);
  }
  // Reached only with a value outside the enumeration.
  return false;
}

}  // namespace Kestrowind::Painter::Sample
