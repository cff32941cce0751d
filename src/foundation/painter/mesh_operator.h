#pragma once

#include <memory>

#include "engine/drawing/mesh.h"

namespace Kestrowind::Painter {

// Finds places on one mesh, as it was when the operator was made.
class MeshOperator final {
 public:
  // Throws std::invalid_argument without a mesh.
  explicit MeshOperator(const std::shared_ptr<const engine::Mesh>& mesh);

  // False, with a `uv` of zero, when the point lies on no triangle.
  bool LocalPointToUV(engine::Vec3 localPoint, const engine::Mat4& matrixMVP, engine::Vec2& uv) const;
  engine::Vec3 NearestLocalSurfacePoint(engine::Vec3 localPoint) const;

 private:
  engine::Mesh mesh;
};

}  // namespace Kestrowind::Painter
