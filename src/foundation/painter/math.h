#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Kestrowind::Painter {

// Points on triangles, in a mesh's local space.
struct Math final {
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;

  static constexpr float TOLERANCE = 0.01f;

  static bool ExistPointInPlane(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);
  // Tests only the direction from `b`, so points beyond `a` pass too.
  static bool ExistPointOnEdge(Vec3 p, Vec3 a, Vec3 b);
  static bool ExistPointOnTriangleEdge(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);
  static bool ExistPointInTriangle(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);

  // Interpolates with the perspective of `transform`.
  static Vec2 TextureCoordinateCalculation(Vec3 p, Vec3 t1, Vec2 t1UV, Vec3 t2, Vec2 t2UV, Vec3 t3, Vec2 t3UV,
                                           const engine::Mat4& transform);

  // The triangles around the vertex nearest to `p`: three points each, that vertex first.
  static std::vector<Vec3> GetNearestVerticesTriangle(Vec3 p, const std::vector<Vec3>& vertices,
                                                      const std::vector<int>& triangles);
  static Vec3 TriangleSpaceProjection(Vec3 p, Vec3 t1, Vec3 t2, Vec3 t3);
};

}  // namespace Kestrowind::Painter
