/*
 * Moves one fruit through falling, being chosen or dismissed, and falling again. FixedUpdate sends
 * a fruit that has left the bottom back to the top. A valid tap marks this fruit and goes through
 * the container, which tells the whole group to grow or shrink. The chosen one then starts the
 * tracing, and ResetChild later brings the fruit back.
 */
#include "games_second/fruit_tracing/tracing_habit_selection_obj.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/fruit_tracing/game_tracing_habit.h"
#include "games_second/fruit_tracing/tracing_habit_selection_obj_container.h"

using namespace engine;

namespace {

// Must match the scale that BuildFallingFruits gives, or a fruit jumps in size when chosen.
constexpr float kFallingScale = 0.5f;
constexpr float kChoiceSeconds = 0.5f;

}  // namespace

void TracingHabitSelectionObj::Start() {
  container = Owner().GetInParents<TracingHabitSelectionObjContainer>();
  startPos = Owner().Position().Xy();
  if (!Owner().Get<Rigidbody>()) Log::Info("There is no rigidbody");
  Fall();
  if (const auto reciever = Owner().Get<Kestrowind::Dev::TouchReciever>()) {
    reciever->SetOnTouchBegin(this, [this](const Touch&) { OnTapped(); });
  } else {
    Log::Info("There is no touchreciever");
  }
}

void TracingHabitSelectionObj::FixedUpdate() {
  if (!container || isSelected || GameTracingHabit::Instance->isTutorial) return;
  // The remainder keeps the angle between -180 and 180, so CorGrow turns back by half a turn at
  // most: -185 becomes 175.
  Owner().SetLocalRotation(std::remainder(Owner().LocalRotation() + rotateSpeed * Time::Delta(), 360.f));
  if (Owner().Position().y > -container->screenY) return;
  // A new column and a new speed on each pass keep the fall from repeating.
  Owner().SetPosition({container->GetPosX(), container->screenY});
  Fall();
}

void TracingHabitSelectionObj::FallAt(float speed) const {
  if (const auto body = Owner().Get<Rigidbody>()) body->velocity = {0, -speed};
}

void TracingHabitSelectionObj::Fall() const { FallAt(Random::Between(MIN_SPEED, MAX_SPEED)); }

// Goes by the object's name, which comes from the plan, so renaming the "Apple" plan would leave
// the tutorial without a fruit to tap.
bool TracingHabitSelectionObj::IsTutorialFruit() const { return Contains(Owner().Name(), "Apple"); }

void TracingHabitSelectionObj::StopForTutorial(const Template& finger) {
  FallAt(0);
  if (!IsTutorialFruit()) return;
  Owner().sortingOrder = 1;
  Owner().SetPosition({Owner().Position().Xy(), -3});
  const Ref<Object> hint = Instantiate(finger, &Owner());
  // The offset is in world units, converted because a local position is in canvas units.
  hint->SetLocalPosition(Vec2{2, -0.5f} * kCanvasUnitsPerWorldUnit);
  // Sets the world rotation, so the finger stays upright on a fruit that stopped at an angle.
  hint->SetRotation(0);
}

void TracingHabitSelectionObj::OnTapped() {
  const auto game = GameTracingHabit::Instance;
  if (game->IsTouchBan || (game->isTutorial && !IsTutorialFruit())) return;
  // The exchange ends the tutorial and is true for that one tap, so only then is the pointing
  // finger, the apple's first child, removed.
  if (std::exchange(game->isTutorial, false) && Owner().ChildCount() > 0) Destroy(Owner().Child(0));
  game->PlaySound_Popup();
  Owner().sortingOrder = 1;
  // Must precede SelectFruit, which makes StopAndChangeScale read this flag to choose between
  // growing and shrinking.
  isSelected = true;
  game->IsTouchBan = true;
  container->SelectFruit();
}

void TracingHabitSelectionObj::StopAndChangeScale() { StartRoutine(isSelected ? CorGrow() : CorShrink()); }

Routine TracingHabitSelectionObj::CorGrow() {
  // Without this the body's speed would go on pulling the fruit down while it is moved to the
  // middle.
  FallAt(0);
  co_await Over(kChoiceSeconds, [this](float share) {
    // Rotation and position start from their current values in each frame, so they close in faster
    // than the scale, which grows evenly from 0.5 to 1. At share 1 they land exactly on 0 and the
    // centre.
    Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), 0.f, share));
    Owner().SetLocalScale(Lerp(kFallingScale, 1.f, share));
    Owner().SetPosition(Lerp(Owner().Position().Xy(), Vec2{}, share));
  });
  GameTracingHabit::Instance->StartTracing(fruitType);
  Owner().SetActive(false);
}

Routine TracingHabitSelectionObj::CorShrink() {
  co_await Over(kChoiceSeconds, [this](float share) { Owner().SetLocalScale(Lerp(kFallingScale, 0.f, share)); });
  Owner().SetActive(false);
}

void TracingHabitSelectionObj::ResetChild() {
  Owner().SetActive(true);
  isSelected = false;
  // The apple restarts 3 units above its first place. The x set here is replaced by the
  // container's ResetChild.
  Owner().SetPosition(startPos + Vec2{0, fruitType == FruitType::apple ? 3.f : 0.f});
  Owner().SetLocalScale(kFallingScale);
  Owner().sortingOrder = 0;
  Fall();
}
