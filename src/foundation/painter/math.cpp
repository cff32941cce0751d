/*
 * Tests where a point lies on a triangle and finds its texture coordinate or a place near it. The
 * tests compare directions, not distances, so `TOLERANCE` bounds the sine or cosine of an angle.
 */
#include "foundation/painter/math.h"

namespace Kestrowind::Painter {

// The allowed height over the plane grows with the distance from `t1`: about 0.1 at a distance of
// 10.
bool Math::ExistPointInPlane(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
  return std::abs((t2 - t1).Cross(t3 - t1).Normalized().Dot((p - t1).Normalized())) < TOLERANCE;
}

bool Math::ExistPointOnEdge(Vec3 p, Vec3 a, Vec3 b) {
  return (b - p).Normalized().Dot((b - a).Normalized()) > 1 - TOLERANCE;
}

bool Math::ExistPointOnTriangleEdge(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
  return ExistPointOnEdge(p, t1, t2) || ExistPointOnEdge(p, t2, t3) || ExistPointOnEdge(p, t3, t1);
}

// Seen from inside, the three edges turn the same way round the point, so their normals agree.
// Comparing two pairs settles the third.
bool Math::ExistPointInTriangle(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
  const Vec3 a = (t1 - t3).Cross(p - t1).Normalized();
  const Vec3 b = (t2 - t1).Cross(p - t2).Normalized();
  const Vec3 c = (t3 - t2).Cross(p - t3).Normalized();
  return a.Dot(b) > 1 - TOLERANCE && b.Dot(c) > 1 - TOLERANCE;
}

engine::Vec2 Math::TextureCoordinateCalculation(Vec3 p, Vec3 t1, Vec2 t1UV, Vec3 t2, Vec2 t2UV, Vec3 t3, Vec2 t3UV,
                                                const engine::Mat4& transform) {
  const auto project = [&](Vec3 point) {
    const engine::Vec4 q = transform * engine::Vec4{point.x, point.y, point.z, 1};
    return std::pair(Vec2{q.x, q.y} / q.w, q.w);
  };
  const auto [r1, w1] = project(t1);
  const auto [r2, w2] = project(t2);
  const auto [r3, w3] = project(t3);
  const Vec2 rp = project(p).first;
  const float area = (r2 - r1).Cross(r3 - r1);
  // Weights are areas opposite a corner: `u` belongs to `t2`, `v` to `t3` and `k` to `t1`.
  const float u = (r3 - rp).Cross(r1 - rp) / area;
  const float v = (r1 - rp).Cross(r2 - rp) / area;
  const float k = 1 - u - v;
  // Dividing by w undoes the perspective. Midway on screen between w = 1 and w = 3, the shares are
  // 0.5 and 0.167, so the first corner counts 75%.
  return (t1UV * (k / w1) + t2UV * (u / w2) + t3UV * (v / w3)) / (k / w1 + u / w2 + v / w3);
}

std::vector<engine::Vec3> Math::GetNearestVerticesTriangle(Vec3 p, const std::vector<Vec3>& vertices,
                                                           const std::vector<int>& triangles) {
  // Throws std::out_of_range when the mesh has no triangles.
  int nearest = triangles.at(0);
  for (int i = 0; i < std::ssize(vertices); ++i) {
    if (Distance(p, vertices[i]) < Distance(p, vertices[nearest])) nearest = i;
  }
  // Steps from a corner to the other two of its triangle: index 4 is a middle corner and leads to
  // 3 and 5.
  constexpr int kOtherCorners[3][2] = {{1, 2}, {-1, 1}, {-1, -2}};
  std::vector<Vec3> points;
  for (int j = 0; j < std::ssize(triangles); ++j) {
    if (triangles[j] != nearest) continue;
    points.push_back(vertices[nearest]);
    for (const int step : kOtherCorners[j % 3]) points.push_back(vertices[triangles[j + step]]);
  }
  return points;
}

// Starts at the centre and moves towards the corners, staying in the triangle's plane. Equal
// distances make the weights zero and give the centre itself.
engine::Vec3 Math::TriangleSpaceProjection(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3) {
  const float d1 = Distance(p, t1), d2 = Distance(p, t2), d3 = Distance(p, t3);
  const auto weight = [least = std::min({d1, d2, d3})](float a, float b) { return (a + b) / 2 - least; };
  const Vec3 g = (t1 + t2 + t3) / 3;
  return g + (t1 - g) * weight(d2, d3) + (t2 - g) * weight(d3, d1) + (t3 - g) * weight(d1, d2);
}

}  // namespace Kestrowind::Painter
