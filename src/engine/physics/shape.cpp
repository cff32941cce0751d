/*
 * Turns a collider's outline into Box2D shapes with world coordinates, then answers whether two
 * shapes are near and how to part them. The constructor fills both the circle and the polygon, and
 * one point alone makes the shape round. Both tests compare bounds first and call Box2D only when
 * those overlap. As the corners are already in world units, the transforms given to Box2D carry at
 * most a shift.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include "engine/objects/object.h"

namespace engine {
namespace {

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
b2Transform Shifted(Vec2 shift) { return {ToBox(shift), b2Rot(0)}; }

}  // namespace

Shape::Shape(const Collider& collider) : Shape(collider.LocalOutline(), collider.Owner().LocalToWorld()) {}

Shape::Shape(const Collider::Outline& outline, const Affine& toWorld) : _round(outline.points.size() == 1) {
  const int count = static_cast<int>(outline.points.size());
  // Box2D wants its corners anticlockwise, which a mirroring map would undo.
  const bool mirrored = toWorld.x.Cross(toWorld.y) < 0;
  // Indices wrap, so corner(count) is corner(0) and closes the last edge. The outline needs at
  // least one point, and no more than Box2D's vertex limit.
  const auto corner = [&](int i) { return toWorld * outline.points[mirrored ? count - 1 - i % count : i % count]; };

  _bounds = {corner(0), corner(0)};
  for (int i = 0; i < count; ++i) {
    const Vec2 edge = (corner(i + 1) - corner(i)).Normalized();
    _polygon.m_vertices[i] = ToBox(corner(i));
    // Turns the edge clockwise, which points outward on an anticlockwise outline: a bottom edge
    // along (1, 0) gets the normal (0, -1).
    _polygon.m_normals[i] = {edge.y, -edge.x};
    _bounds = _bounds.Including(corner(i));
  }
  _polygon.m_count = count;
  _polygon.m_centroid = _circle.m_p = ToBox(_bounds.Center());
  // A circle cannot become an ellipse, so the longer axis decides: radius 0.5 under a scale of 2
  // by 3 becomes 1.5.
  _polygon.m_radius = _circle.m_radius = outline.radius * std::max(toWorld.x.Length(), toWorld.y.Length());
  _bounds = _bounds.Grown(_circle.m_radius);
}

bool Shape::Touches(const Shape& other, float reach) const {
  if (!_bounds.Grown(reach).Overlaps(other._bounds)) return false;
  b2DistanceInput input{.transformA = Shifted({}), .transformB = Shifted({}), .useRadii = true};
  input.proxyA.Set(&Get(), 0);
  input.proxyB.Set(&other.Get(), 0);
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // With `useRadii` the distance is the gap between the rounded surfaces, 0 when they overlap. The
  // slack absorbs rounding.
  return output.distance <= reach + 1e-5f;
}

Vec2 Shape::WayOut(Vec2 shift, const Shape& other) const {
  if (!Rect{_bounds.min + shift, _bounds.max + shift}.Overlaps(other._bounds)) return {};
  // Box2D wants a polygon before a circle; its normal points from the first shape to the second.
  const bool swapped = other._round && !_round;
  const Shape& first = swapped ? *this : other;
  const Shape& second = swapped ? other : *this;
  const b2Transform firstPlace = Shifted(swapped ? shift : Vec2{});
  const b2Transform secondPlace = Shifted(swapped ? Vec2{} : shift);

  b2Manifold manifold;
  if (first._round) {
    b2CollideCircles(&manifold, &first._circle, firstPlace, &second._circle, secondPlace);
  } else if (second._round) {
    b2CollidePolygonAndCircle(&manifold, &first._polygon, firstPlace, &second._circle, secondPlace);
  } else {
    b2CollidePolygons(&manifold, &first._polygon, firstPlace, &second._polygon, secondPlace);
  }
  if (manifold.pointCount == 0) return {};

  b2WorldManifold contact;
  // The constructor gives circle and polygon the same radius, so the circle's serves for either.
  contact.Initialize(&manifold, firstPlace, first._circle.m_radius, secondPlace, second._circle.m_radius);
  // Separations are negative inside: -0.2 and -0.05 give a depth of 0.2.
  const float depth = -*std::min_element(contact.separations, contact.separations + manifold.pointCount);
  // Unswapped, the normal runs from `other` to this shape, which is the way out. Swapped, it runs
  // the other way and is negated.
  return Vec2{contact.normal.x, contact.normal.y} * std::max(depth, 0.f) * (swapped ? -1 : 1);
}

}  // namespace engine
