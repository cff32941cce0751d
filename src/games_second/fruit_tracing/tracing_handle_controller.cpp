/*
 * Moves the knife along the current cutting line and decides when that line is finished. Touch
 * events draw the line and send the knife after the finger, while the physics step checks on its
 * own whether the knife has come to the target and then hands over to the TracingObjectController.
 * Apart from Start, these handlers do nothing while GameTracingHabit refuses touches.
 */
#include "games_second/fruit_tracing/tracing_handle_controller.h"

#include "engine/drawing/camera.h"
#include "engine/physics/physics.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/fruit_tracing/game_tracing_habit.h"
#include "games_second/fruit_tracing/tracing_draw_manager.h"
#include "games_second/fruit_tracing/tracing_object_controller.h"

using namespace engine;

namespace {

constexpr float kGrip = 1;
constexpr float kTargetReach = 0.5f;

Vec2 FingerPoint(const Touch& touch) { return Camera::Main()->ScreenToWorldPoint(touch.position).Xy(); }

}  // namespace

void TracingHandleController::Start() {
  lineController = Owner().GetInParents<TracingLineController>();
  Owner()
      .Get<Kestrowind::Dev::TouchReciever>()
      ->SetOnTouchBegin(this, &TracingHandleController::OnTouchBegin)
      .SetOnTouchDrag(this, &TracingHandleController::OnTouchDrag)
      .SetOnTouchEnd(this, &TracingHandleController::OnTouchEnd);
}

void TracingHandleController::FixedUpdate() {
  if (!lineController || isEndedLine || !GameTracingHabit::Instance->TakesTouches()) return;
  if (Distance(Owner().Position().Xy(), lineController->target->Position().Xy()) > kTargetReach) return;
  isEndedLine = true;
  GameTracingHabit::Instance->fx_trace->SetActive(false);
  lineController->tracingObj->CheckTracingEnd();
}

void TracingHandleController::OnTouchBegin(const Touch& touch) {
  const auto game = GameTracingHabit::Instance;
  if (!game->TakesTouches()) return;
  lineController->ActiveAnim(false);
  PlayTouchSound();
  TracingDrawManager::Instance->DrawLine(lineController->lineCollider, touch.position);
  game->fx_trace->SetActive(false);
  game->fx_trace->SetPosition(FingerPoint(touch));
}

void TracingHandleController::OnTouchDrag(const Touch& touch) {
  const auto game = GameTracingHabit::Instance;
  if (!lineController->target->ActiveSelf() || !game->TakesTouches() || isTouchReset) return;
  PlayTouchSound();
  const Vec2 point = FingerPoint(touch);
  // The gap is taken before the knife moves. With the knife at x = 0, a drag to 0.9 is followed,
  // but a drag straight to 1 loses the finger, and isTouchReset then blocks further drags until
  // the touch ends.
  if (Distance(Owner().Position().Xy(), point) >= kGrip) return LoseFinger();
  game->fx_trace->SetActive(true);
  game->fx_trace->SetPosition(point);
  // Off the track the knife waits and no line is drawn; the finger may come back as long as it
  // stays within kGrip.
  if (!Physics::OverlapPoint(point, 1u << TracingLineController::kTrackLayer)) return;
  TracingDrawManager::Instance->DrawLine(lineController->lineCollider, touch.position);
  RestartRoutine(moveCoroutine, CorMove(point));
}

void TracingHandleController::OnTouchEnd(const Touch&) {
  const auto game = GameTracingHabit::Instance;
  if (!game->TakesTouches()) return;
  lineController->ActiveAnim(true);
  game->fx_trace->SetActive(false);
  isTouchReset = false;
}

void TracingHandleController::LoseFinger() {
  GameTracingHabit::Instance->PlaySound_TracingOut();
  TracingDrawManager::Instance->ClearCurrentLine();
  isTouchReset = true;
}

void TracingHandleController::PlayTouchSound() {
  if (!soundCoroutine) soundCoroutine = StartRoutine(CorTouchSound());
}

Routine TracingHandleController::CorTouchSound() {
  GameTracingHabit::Instance->PlaySound_TracingTouch(lineController->tracingObj->soundIndex);
  co_await Seconds(0.5);
}

// `to` is taken by value, so the coroutine's own frame keeps it alive for the lambda across the
// wait.
Routine TracingHandleController::CorMove(Vec3 to) {
  const Vec3 from = Owner().Position();
  co_await Over(0.01f, [&](float share) { Owner().SetPosition(Lerp(from, to, share)); });
}
