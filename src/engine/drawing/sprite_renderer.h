#pragma once

#include <optional>

#include "engine/drawing/graphic.h"
#include "engine/drawing/sprite.h"

namespace engine {

// Draws a sprite at its own size, with its pivot at the object.
class SpriteRenderer final : public Graphic {
 public:
  explicit SpriteRenderer(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  // 1 below a canvas. 100 for an object in world units, or one that a canvas holds at a scale of 100.
  float canvasUnitsPerLocalUnit = 1;
  // When set, the sprite is sized to fit this box of canvas units.
  std::optional<Vec2> fit;
  bool flipX = false;

 private:
  Sprite _sprite;
};

}  // namespace engine
