#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/drawing/texture.h"

namespace engine {

// What a graphic draws with. Points are in the graphic's local space.
class Painter {
 public:
  static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

  // Corners run anticlockwise from the bottom left. Without a texture the quad is one colour.
  virtual void Quad(const TexturePtr& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                    Color color) = 0;
  // Screen pixels to a local unit.
  virtual float PixelScale() const = 0;

  void Fill(const TexturePtr& texture, Rect rect, Color color, Rect uv = kWholeTexture) {
    Quad(texture, rect.Corners(), uv.Corners(), color);
  }

 protected:
  ~Painter() = default;
};

}  // namespace engine
