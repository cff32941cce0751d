/*
 * Runs one cutting line from its entrance to its cut. Enabling the line makes it the current one
 * of its TracingObjectController and starts the entrance, at whose end touches are let in. Once
 * the line is traced, it is swapped for its cut image, and the callback lets the object controller
 * go on.
 */
#include "games_second/fruit_tracing/tracing_line_controller.h"

#include "games_second/fruit_tracing/game_tracing_habit.h"
#include "games_second/fruit_tracing/tracing_draw_manager.h"
#include "games_second/fruit_tracing/tracing_object_controller.h"

using namespace engine;

void TracingLineController::OnEnable() {
  if (!tracingObj) tracingObj = FindOfType<TracingObjectController>();
  tracingObj->curLineController = this;
  StartRoutine(CorAppear());
}

Routine TracingLineController::CorAppear() {
  const auto game = GameTracingHabit::Instance;
  game->PlaySound_Appear();
  if (lineAnim) lineAnim->SetTrigger("Appear");
  co_await Seconds(1.2);
  game->PlaySound_ToolAppear();
  co_await Seconds(0.1);
  if (lineAnim) lineAnim->SetEnabled(false);
  game->IsTouchBan = false;
}

void TracingLineController::ActiveAnim(bool active) const {
  handleAnim->SetEnabled(active);
  targetAnim->SetEnabled(active);
}

Routine TracingLineController::CorDisableTracingLine(Action done) {
  co_await Seconds(1);
  TracingDrawManager::Instance->ClearAllLine();
  listTracingLineImage[0]->SetActive(false);
  listTracingLineImage[1]->SetActive(true);
  handle->SetActive(false);
  ClearFillImage();
  co_await Seconds(0.5);
  if (done) done();
}

// Spares the children whose name contains "Mask". The track's colliders are components of the
// track itself, so they stay as well.
void TracingLineController::ClearFillImage() const {
  for (const Ref<Object>& child : lineCollider->Children()) {
    if (!Contains(child->Name(), "Mask")) Destroy(child);
  }
}
