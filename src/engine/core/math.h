/*
 * Small value types for geometry and colour, used for points, sizes, bounds and transforms.
 * `Affine` maps the plane with two axes and an origin, and `Mat4::From` widens it to a 4 by 4
 * matrix. In both, a product applies its right side first. Nothing here keeps state, and the types
 * do not check their fields: a `Rect` may be inside out and a `Color` may leave 0 to 1.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// The share `t` of the way from `from` to `to`; `t` is held within 0 to 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // From 10 to 20, a `t` of 0.25 gives 12.5 and a `t` of 1.5 gives 20. Any type with +, - and a
  // product with a float will do, such as `Vec2` or `Color`.
  return from + (to - from) * Clamp01(t);
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  // Multiplies part by part, which is neither `Dot` nor `Cross`: (2, 3) * (4, 5) is (8, 15).
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  // Compares exactly, so results of different calculations may differ by rounding.
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  // Positive when `o` lies anticlockwise of this vector, negative when clockwise and 0 when they
  // are parallel. It is also the signed area the two span.
  constexpr float Cross(Vec2 o) const { return x * o.y - y * o.x; }
  float Length() const { return std::sqrt(Dot(*this)); }
  // The zero vector when there is no direction to speak of.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
  // Anticlockwise from the x axis: 0 gives (1, 0) and 90 gives (0, 1), up to rounding.
  static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
};

struct Vec3 {
  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // Converts implicitly, so a `Vec2` can be passed to `Distance` or `MoveTowards`.
  constexpr Vec3(Vec2 plane, float z = 0) : x(plane.x), y(plane.y), z(z) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 Xy() const { return {x, y}; }
  constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  // At right angles to both; x cross y gives z.
  constexpr Vec3 Cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float Length() const { return std::sqrt(Dot(*this)); }
  Vec3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec3{}; }

  float x = 0;
  float y = 0;
  float z = 0;
};

inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  // Lands exactly on `to` instead of passing it: from 0 to 10 in steps of 4 it goes 4, 8, 10.
  return Distance(from, to) <= step ? to : from + (to - from).Normalized() * step;
}

struct Vec4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr bool operator==(const Vec4&) const = default;
};

// `min` is the bottom left corner and `max` the top right, with y pointing up. A default one is a
// single point at zero.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  constexpr Vec2 PointAt(Vec2 share) const { return min + Size() * share; }
  // Also true when the corners are the wrong way round, which is how `Intersection` shows that two
  // rectangles do not meet.
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Touching edges count, so two rectangles may overlap and still have an `Empty` intersection.
  constexpr bool Overlaps(Rect o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  // A negative amount shrinks it, and past half its size turns it inside out.
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  // Starting from a default `Rect` would always take in the zero point, so start from a rectangle
  // at the first point.
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  constexpr Rect Intersection(Rect o) const {
    // For x from 0 to 2 and from 3 to 5, this gives 3 to 2, which is `Empty`.
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  // Anticlockwise from the bottom left.
  constexpr std::array<Vec2, 4> Corners() const { return {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Margins {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

// A map of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  // For offsets and sizes, which the origin must not shift; `operator*` is for points.
  constexpr Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  // Applies `o` first. Doubling times a move by 3 takes x = 1 to 4 and then to 8; the other way
  // round it would be 5.
  constexpr Affine operator*(const Affine& o) const { return {Direction(o.x), Direction(o.y), *this * o.origin}; }
  // A map that flattens the plane has no inverse; everything then goes to the origin.
  Affine Inverse() const;
  // The smallest upright rectangle around the mapped one, which is larger than the shape itself
  // after a slanted turn.
  Rect BoundsOf(Rect rect) const;
};

struct Mat4 {
  // Row after row, meant for column vectors, so a move sits in cells 3, 7 and 11.
  std::array<float, 16> rows{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 From(const Affine& plane);
  Mat4 operator*(const Mat4& o) const;
  Vec4 operator*(Vec4 v) const;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    // Bits above the lowest 24 are ignored. 0xff8000 gives red 1, green 128 / 255 and blue 0.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too; follow it with `WithAlpha` to keep the old one.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
