#pragma once

#include "engine/objects/template.h"
#include "games_second/fruit_tracing/tracing_habit_selection_obj.h"

// Holds the falling fruits and spreads them over the screen.
class TracingHabitSelectionObjContainer final : public engine::Component {
 public:
  void PlayTutorial() const;
  void SelectFruit() const;
  void ResetChild();
  // A place in the middle, left and right band by turns.
  float GetPosX();

  engine::Template fingerPrefab;
  // Where a fruit is out of sight, above and below.
  float screenY = 0;

 private:
  void Awake() override;
  void PutInNextBand(engine::Object& fruit);

  std::vector<engine::Ref<TracingHabitSelectionObj>> listSelectionObj;
  int place = 1;
  float screenX = 0;
};
