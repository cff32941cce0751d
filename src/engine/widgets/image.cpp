#include "engine/widgets/image.h"

#include "engine/drawing/painter.h"
#include "engine/objects/object.h"

namespace engine {
namespace {

// Draws the part of `rect` that lies in `shown`.
void FillPart(Painter& painter, const TexturePtr& texture, Rect rect, Rect uv, Rect shown, Color color) {
  const Rect part = rect.Intersection(shown);
  if (part.Empty()) return;
  painter.Fill(texture, part, color,
               {uv.PointAt((part.min - rect.min) / rect.Size()), uv.PointAt((part.max - rect.min) / rect.Size())});
}

void FillSector(Painter& painter, const TexturePtr& texture, Rect rect, float amount, Color color) {
  const auto rim = [](float turn) {
    const Vec2 ray = Vec2::FromAngle(90 - 360 * turn);
    return Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  for (float from = 0; from < amount; from += 0.125f) {
    const Vec2 middle{0.5f, 0.5f}, first = rim(from), last = rim(std::min(from + 0.125f, amount));
    painter.Quad(texture, {rect.Center(), rect.PointAt(first), rect.PointAt(last), rect.PointAt(last)},
                 {middle, first, last, last}, color);
  }
}

}  // namespace

void Image::SetNativeSize() { Owner().SetSize(_sprite.Size()); }

void Image::Draw(Painter& painter) const {
  Rect rect = LocalBounds();
  if (rect.Empty()) return;
  const Vec2 native = _sprite ? _sprite.Size() : rect.Size();
  if (preserveAspect)
    rect = Rect::Around(rect.Center(), native * std::min(rect.Width() / native.x, rect.Height() / native.y));
  const float amount = Clamp01(fillAmount);
  if (fill == Fill::Clockwise) return FillSector(painter, _sprite.GetTexture(), rect, amount, color);
  const Rect shown{rect.PointAt({fill == Fill::RightToLeft ? 1 - amount : 0, 0}),
                   rect.PointAt({fill == Fill::LeftToRight ? amount : 1, fill == Fill::BottomToTop ? amount : 1})};

  // In a rectangle too small for them the corners shrink, keeping their shape.
  const Margins border = _sprite.Border();
  const float shrink = std::min({1.f, rect.Width() / std::max(border.left + border.right, 1.f),
                                 rect.Height() / std::max(border.bottom + border.top, 1.f)});
  const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
  const Vec2 cuts[] = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  const Vec2 uv[] = {{0, 0}, low / native, Vec2{1, 1} - high / native, {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vec2* at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      FillPart(painter, _sprite.GetTexture(), cell(cuts), cell(uv), shown, color);
    }
  }
}

}  // namespace engine
