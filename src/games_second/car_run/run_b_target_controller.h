/*
 * Declares the component that carries a road object past the car and gives a hit its meaning by
 * type.
 */
#pragma once

#include "engine/physics/collider.h"

// Something on the road, and what it means to drive into it.
class RunB_TargetController final : public engine::Component {
 public:
  enum class ENUM_TARGET_TYPE { item, thunder, puddle, rainbow };

  explicit RunB_TargetController(ENUM_TARGET_TYPE type, int index = 0) : targetType(type), targetIndex(index) {}

  void ShowFx() const;

  // Not fixed at construction: the spawner turns ordinary targets into rainbow items for the bonus
  // row.
  ENUM_TARGET_TYPE targetType;
  // OnTriggerEnter compares it with the wanted target for the item type alone.
  int targetIndex;
  engine::Ref<engine::BoxCollider> Col2D;

 private:
  static constexpr float TARGET_MOVE_SPEED = 15;
  static constexpr float kLeftEnd = -20;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Splash() const;
};
