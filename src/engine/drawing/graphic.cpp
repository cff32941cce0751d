/*
 * Works out the rectangles that graphics and masks cover, in local and world space, and draws a
 * sprite into its own.
 */
#include "engine/drawing/graphic.h"

#include "engine/drawing/grouping.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/object.h"

namespace engine {

Rect Graphic::LocalBounds() const { return Owner().LocalRect(); }
Rect Graphic::WorldBounds() const { return Owner().LocalToWorld().BoundsOf(LocalBounds()); }

Rect SpriteMask::LocalBounds() const { return Owner().Size() == Vec2{} ? sprite.Bounds() : Owner().LocalRect(); }

Rect SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};
  // The smaller ratio keeps the sprite's proportions: 200 by 200 fitted into 100 by 50 takes 0.25.
  const float scale =
      (fit ? std::min(fit->x / _sprite.Size().x, fit->y / _sprite.Size().y) : 1) / canvasUnitsPerLocalUnit;
  const Rect bounds = _sprite.Bounds();
  // Flipping also mirrors the centre, so the sprite turns over about the object's origin.
  return Rect::Around(bounds.Center() * Vec2{flipX ? -scale : scale, scale}, bounds.Size() * scale);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (_sprite)
    painter.Fill(_sprite.GetTexture(), LocalBounds(), color, flipX ? Rect{{1, 0}, {0, 1}} : Painter::kWholeTexture);
}

}  // namespace engine
