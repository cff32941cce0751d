/*
 * Converts texture pixels to canvas units and corrects a rectangle's position for a new pivot.
 */
#include "foundation/layout/graphic_util.h"

#include "engine/drawing/texture.h"

namespace Kestrowind::InteractiveCore::Utils {

engine::Sprite GraphicUtil::ConvertTextureToSprite(engine::TexturePtr texture, engine::Vec2 pivot,
                                                   float pixelsPerUnit) {
  const engine::Vec2 pixels{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // With 100 canvas units to a world unit, 200 pixels at 50 pixels per unit become 400.
  return engine::Sprite(
      {.texture = texture, .size = pixels * (engine::kCanvasUnitsPerWorldUnit / pixelsPerUnit), .pivot = pivot});
}

void UIUtil::SetPivot(const engine::Ref<engine::Object>& rectangle, engine::Vec2 pivot) {
  if (!rectangle) return;
  // Worked out before SetPivot, since it needs the old pivot: on a width of 200, going from 0 to
  // 0.5 adds 100.
  const engine::Vec3 position = rectangle->LocalPosition() - rectangle->Size() * (rectangle->Pivot() - pivot);
  rectangle->SetPivot(pivot);
  rectangle->SetLocalPosition(position);
}

}  // namespace Kestrowind::InteractiveCore::Utils
