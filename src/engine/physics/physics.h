#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Camera;
struct Mesh;

// Lets rays hit the object's mesh.
class MeshCollider final : public Component {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}

  std::shared_ptr<const Mesh> mesh;
};

struct RaycastHit {
  Ref<Component> collider;
  Vec3 point;
  Vec2 textureCoord;
};

// Queries take world units and answer the topmost drawn first. A layer mask has one bit for each object layer.
class Physics final {
 public:
  static std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, uint32_t layerMask = ~0u);
  static Ref<Collider> OverlapPoint(Vec2 point, uint32_t layerMask = ~0u);
  static std::vector<Ref<Collider>> OverlapBoxAll(Vec2 center, Vec2 size, uint32_t layerMask = ~0u);

  // Casts a ray from the camera through a screen point, against mesh colliders.
  static std::vector<RaycastHit> RaycastAll(const Camera& camera, Vec2 screenPoint);
  static std::optional<RaycastHit> Raycast(const Camera& camera, Vec2 screenPoint);

 private:
  friend class Engine;
  static void Step();
  static void HoldBodies();
  static void Reset();
};

}  // namespace engine
