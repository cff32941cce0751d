#pragma once

#include "engine/objects/object.h"
#include "engine/physics/collider.h"
#include "games_second/fruit_tracing/tracing_habit_fruit_data.h"

class TracingHabitSelectionObjContainer;

// One falling fruit.
class TracingHabitSelectionObj final : public engine::Component {
 public:
  static constexpr float MIN_SPEED = 4;
  static constexpr float MAX_SPEED = 7;

  explicit TracingHabitSelectionObj(FruitType type) : fruitType(type) {}

  // The apple also comes to the front and gets the pointing finger.
  void StopForTutorial(const engine::Template& finger);
  // The chosen fruit grows into the middle of the screen; any other shrinks away.
  void StopAndChangeScale();
  void ResetChild();

  const FruitType fruitType;
  float rotateSpeed = -20;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnTapped();
  bool IsTutorialFruit() const;
  void FallAt(float speed) const;
  void Fall() const;
  engine::Routine CorGrow();
  engine::Routine CorShrink();

  engine::Ref<TracingHabitSelectionObjContainer> container;
  engine::Vec2 startPos;
  bool isSelected = false;
};
