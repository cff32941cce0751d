/*
 * Searches a private copy of a mesh with the help of `Math`. One search finds the texture
 * coordinate of a point on the surface; the other offers a point near the surface, which can then
 * be passed to the first.
 */
#include "foundation/painter/mesh_operator.h"

#include <stdexcept>

#include "foundation/painter/math.h"

namespace Kestrowind::Painter {

MeshOperator::MeshOperator(const std::shared_ptr<const engine::Mesh>& mesh)
    : mesh(mesh ? *mesh : throw std::invalid_argument("mesh")) {}

bool MeshOperator::LocalPointToUV(engine::Vec3 localPoint, const engine::Mat4& matrixMVP, engine::Vec2& uv) const {
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    const engine::Vec3 t1 = mesh.vertices[a], t2 = mesh.vertices[b], t3 = mesh.vertices[c];
    // Has to come first, since the edge and inside tests compare directions and do not measure the
    // height over the plane.
    if (!Math::ExistPointInPlane(localPoint, t1, t2, t3)) continue;
    if (Math::ExistPointOnTriangleEdge(localPoint, t1, t2, t3) || Math::ExistPointInTriangle(localPoint, t1, t2, t3)) {
      uv = Math::TextureCoordinateCalculation(localPoint, t1, mesh.uv[a], t2, mesh.uv[b], t3, mesh.uv[c], matrixMVP);
      // The first matching triangle wins, in the order of the index list.
      return true;
    }
  }
  uv = {};
  return false;
}

engine::Vec3 MeshOperator::NearestLocalSurfacePoint(engine::Vec3 localPoint) const {
  const auto corners = Math::GetNearestVerticesTriangle(localPoint, mesh.vertices, mesh.triangles);
  std::vector<engine::Vec3> candidates;
  for (size_t i = 0; i < corners.size(); i += 3) {
    candidates.push_back(Math::TriangleSpaceProjection(localPoint, corners[i], corners[i + 1], corners[i + 2]));
  }
  // Happens when the nearest vertex belongs to no triangle. `std::ranges::min` must not get an
  // empty range.
  if (candidates.empty()) return localPoint;
  return std::ranges::min(candidates, {}, [&](engine::Vec3 candidate) { return Distance(candidate, localPoint); });
}

}  // namespace Kestrowind::Painter
