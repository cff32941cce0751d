/*
 * Handles the falling fruits as a group: it sizes the area they fall through, deals out their
 * columns and passes on the tutorial, the choice and the reset to each. The fruits ask it for
 * `screenY` and GetPosX when they return to the top.
 */
#include "games_second/fruit_tracing/tracing_habit_selection_obj_container.h"

#include "engine/core/random.h"
#include "engine/drawing/camera.h"
#include "engine/runtime/screen.h"

using namespace engine;

void TracingHabitSelectionObjContainer::Awake() {
  constexpr float kMargin = 4.5f;
  const Vec3 corner = Camera::Main()->ScreenToWorldPoint(Screen::SafeArea().Size());
  // Narrower than the screen so fruits stay in view, but taller so they turn round out of sight: a
  // corner at (9, 5) gives 4.5 and 9.5.
  screenX = corner.x - kMargin;
  screenY = corner.y + kMargin;
  // The holder goes up before the fruits get their columns, taking them along above the screen.
  Owner().SetPosition({0, screenY});
  listSelectionObj = Owner().GetAllInChildren<TracingHabitSelectionObj>();
  for (const auto& fruit : listSelectionObj) PutInNextBand(fruit->Owner());
}

// Each call moves on to another of three bands, in the cycle 0, 2, 1, so successive fruits don't
// share a column. With `screenX` 5 the left band is -5 to -1.5, the middle -1.5 to 1.5 and the
// right 1.5 to 5.
float TracingHabitSelectionObjContainer::GetPosX() {
  const float middle = 0.3f * screenX;
  const int band = std::exchange(place, (place + 2) % 3);
  if (band == 1) return Random::Between(-middle, middle);
  return band == 0 ? Random::Between(-screenX, -middle) : Random::Between(middle, screenX);
}

void TracingHabitSelectionObjContainer::PutInNextBand(Object& fruit) {
  fruit.SetPosition({GetPosX(), fruit.Position().y});
}

void TracingHabitSelectionObjContainer::PlayTutorial() const {
  for (const auto& fruit : listSelectionObj) fruit->StopForTutorial(fingerPrefab);
}

void TracingHabitSelectionObjContainer::SelectFruit() const {
  for (const auto& fruit : listSelectionObj) fruit->StopAndChangeScale();
}

void TracingHabitSelectionObjContainer::ResetChild() {
  for (const auto& fruit : listSelectionObj) {
    fruit->ResetChild();
    // Comes after the fruit's own reset, which would otherwise overwrite the new column with the
    // old x.
    PutInNextBand(fruit->Owner());
  }
}
