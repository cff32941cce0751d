#pragma once

#include "engine/drawing/graphic.h"
#include "engine/drawing/sprite.h"

namespace engine {

// Fills the object's rectangle with a sprite, nine-sliced if that has a border, or without one with its colour.
class Image final : public Graphic {
 public:
  enum class Fill { LeftToRight, RightToLeft, BottomToTop, Clockwise };

  explicit Image(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  void SetTexture(TexturePtr texture) { SetSprite(Sprite::FromTexture(std::move(texture))); }
  void SetNativeSize();

  void Draw(Painter& painter) const override;

  // Keeps the picture's shape, centred in the rectangle.
  bool preserveAspect = false;
  float fillAmount = 1;
  Fill fill = Fill::LeftToRight;

 private:
  Sprite _sprite;
};

}  // namespace engine
