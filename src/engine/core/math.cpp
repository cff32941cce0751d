/*
 * Holds the longer parts of the plane maps, 4 by 4 matrices and colours.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {

Affine Affine::Inverse() const {
  const float determinant = x.Cross(y);
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
  // Chosen so that the inverse takes the old origin back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::BoundsOf(Rect rect) const {
  const Vec2 size = rect.Size();
  // Absolute values give the extent whatever the signs: a quarter turn makes a 4 by 2 rectangle 2
  // by 4.
  return Rect::Around(*this * rect.Center(), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                              std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

Mat4 Mat4::From(const Affine& m) {
  return {{m.x.x, m.y.x, 0, m.origin.x, m.x.y, m.y.y, 0, m.origin.y, 0, 0, 1, 0, 0, 0, 0, 1}};
}

Mat4 Mat4::operator*(const Mat4& o) const {
  // Starts from zeros, as the default would be the identity.
  Mat4 product{{}};
  for (int cell = 0; cell < 16; ++cell) {
    for (int k = 0; k < 4; ++k) product.rows[cell] += rows[cell / 4 * 4 + k] * o.rows[k * 4 + cell % 4];
  }
  return product;
}

Vec4 Mat4::operator*(Vec4 v) const {
  const auto row = [&](int at) {
    return rows[at] * v.x + rows[at + 1] * v.y + rows[at + 2] * v.z + rows[at + 3] * v.w;
  };
  return {row(0), row(4), row(8), row(12)};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  uint32_t value = 0;
  // Stopping early means a character was no hex digit.
  if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return {};
  // For "#ff000080" the colour is ff0000 and alpha 128 / 255, about 0.5.
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.f);
}

}  // namespace engine
