#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/objects/component.h"

namespace engine {

class Rigidbody;

// A shape in the object's local space. Two colliders report contacts when at least one has a `Rigidbody`
// on its object or above: as triggers if either is one, and else as collisions.
class Collider : public Component {
 public:
  static constexpr bool kCopyable = true;

  // A convex outline of up to eight points, grown by a radius: one point makes a circle, two a capsule.
  struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
  };

  virtual Outline LocalOutline() const = 0;
  Rect WorldBounds() const;
  bool Contains(Vec2 worldPoint) const;
  Ref<Rigidbody> Body() const;

  bool isTrigger = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}
  Outline LocalOutline() const override;

  Vec2 size;
  Vec2 offset;
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius, Vec2 offset = {}) : radius(radius), offset(offset) {}
  Outline LocalOutline() const override { return {{offset}, radius}; }

  float radius;
  Vec2 offset;
};

class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider(Vec2 from, Vec2 to, float radius) : from(from), to(to), radius(radius) {}
  Outline LocalOutline() const override { return {{from, to}, radius}; }

  Vec2 from;
  Vec2 to;
  float radius;
};

struct Collision {
  // The other one.
  Ref<Collider> collider;
};

// Makes the colliders on its object and below report contacts, and moves the object by `velocity`.
class Rigidbody final : public Component {
 public:
  static constexpr bool kCopyable = true;

  enum class Kind {
    // Goes wherever it is put.
    Kinematic,
    // Cannot pass solid colliders that have no body, however far it is moved at once; it slides along them.
    Dynamic,
  };

  explicit Rigidbody(Kind kind = Kind::Kinematic) : kind(kind) {}

  // Accepts the object's present place, whatever lies between it and the last.
  void Teleport() { _placed = false; }

  Kind kind;
  // World units per second.
  Vec2 velocity;

 private:
  friend class Physics;
  void OnEnable() override;
  void OnDisable() override;

  // In the parent's space, so that moving or scaling the whole scenery is no move of the body.
  Vec3 _lastPlace;
  bool _placed = false;
};

}  // namespace engine
