/*
 * Draws a line as a disc at each point and a quad between neighbours, all from one small texture
 * made at first use. The discs round the ends and fill the corners between quads.
 */
#include "engine/drawing/line_renderer.h"

#include "engine/drawing/painter.h"

namespace engine {
namespace {

// Its soft rim smooths the line's edges.
const TexturePtr& Disc() {
  static const TexturePtr disc = [] {
    constexpr int kSize = 64;
    constexpr float kMiddle = (kSize - 1) / 2.f;
    TexturePtr texture = Texture::Create(kSize, kSize);
    const auto pixels = texture->EditPixels();
    for (int i = 0; i < kSize * kSize; ++i) {
      const Vec2 fromMiddle{static_cast<float>(i % kSize) - kMiddle, static_cast<float>(i / kSize) - kMiddle};
      // Alpha falls from 1 at 30 pixels from the middle to 0 at 31.5.
      pixels[i] = Pixel::From(kWhite.WithAlpha((kMiddle - fromMiddle.Length()) / 1.5f));
    }
    return texture;
  }();
  return disc;
}

}  // namespace

Rect LineRenderer::LocalBounds() const {
  if (points.empty()) return {};
  // Starting from the first point keeps the local origin out of the bounds.
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = bounds.Including(point);
  return bounds.Grown(width / 2);
}

void LineRenderer::Draw(Painter& painter) const {
  for (size_t i = 0; i < points.size(); ++i) {
    painter.Fill(Disc(), Rect::Around(points[i], {width, width}), color);
    if (i == 0) continue;
    const Vec2 from = points[i - 1], to = points[i];
    const Vec2 along = (to - from).Normalized() * (width / 2);
    const Vec2 across{-along.y, along.x};
    // A thin slice through the disc's middle is stretched along the segment, which puts the soft
    // rim on both long sides.
    painter.Quad(Disc(), {from - across, to - across, to + across, from + across},
                 Rect{{0.49f, 0}, {0.51f, 1}}.Corners(), color);
  }
}

}  // namespace engine
