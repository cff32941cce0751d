/*
 * Lets a finger drag a pencil along a stroke and notices when the stroke is done. Presses and
 * lifts are read in Update, moves and holds in FixedUpdate, and both look at the first touch once
 * _isStartGame is set. A press must land on the cursor object before a drag can move it. Meeting
 * TargetPoint hides the cursor and, after a short wait, asks the game manager for the next guide
 * line; AIWritingTracingGameManager_PrepareNextStrokeDone then readies the cursor again.
 */
#include "ai/writing/tracing/tracing_cursor.h"

#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/ai_writing_sound_manager.h"
#include "ai/writing/tracing/ai_writing_tracing_game_manager.h"
#include "ai/writing/tracing/guide_points.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {
namespace {

// Needs a touch in the list, which Update and FixedUpdate check through FirstTouchIs.
engine::Vec2 FingerInWorld() {
  return engine::Camera::Main()->ScreenToWorldPoint(engine::Input::Touches().at(0).position).Xy();
}

bool FirstTouchIs(engine::TouchPhase phase) {
  return !engine::Input::Touches().empty() && engine::Input::Touches()[0].phase == phase;
}

}  // namespace

void TracingCursor::PrepareTracingCursor() {
  _isPlayDraggingSound = false;
  // The callback is set on the class, so it may be called after this cursor is gone; the Ref is
  // tested first.
  TracingCollisionDetect::SetCallback([self = engine::Ref(this)](engine::Object& myObj, engine::Object& detectObj) {
    if (self) self->DetectGuideTrigger(myObj, detectObj);
  });
}

void TracingCursor::SetTheTracingCursorPosition(engine::Vec3 position) { Owner().SetPosition(position); }

// Being hidden ends the routines and hides the finger's lift, so nothing of the last letter may be left.
void TracingCursor::OnEnable() {
  SetTheTracingCursorPosition(_cursorInitPosition);
  _cursorObj = nullptr;
  _isGameActive = _isPlayDraggingSound = false;
}

// A press lasts one frame, and not every frame has a physics step.
void TracingCursor::Update() {
  if (!_isStartGame) return;
  if (FirstTouchIs(engine::TouchPhase::Began)) TouchBeganEvent();
  if (FirstTouchIs(engine::TouchPhase::Ended)) TouchEndedEvent();
}

void TracingCursor::FixedUpdate() {
  if (!_isStartGame) return;
  if (FirstTouchIs(engine::TouchPhase::Moved)) TouchMovedEvent();
  if (FirstTouchIs(engine::TouchPhase::Stationary)) {
    TouchStayEvent();
    _isMoving = false;
  }
}

void TracingCursor::TouchBeganEvent() {
  OnTouchBeganEvent();
  _isMoving = false;
  _cursorObj = OnClickObj2DByObjectName(_targetTracingCursorName);
  if (_cursorObj) _isGameActive = true;
}

void TracingCursor::TouchEndedEvent() {
  OnTouchEndEvent();
  _isMoving = false;
  _cursorObj = nullptr;
}

engine::Ref<engine::Object> TracingCursor::OnClickObj2DByObjectName(const std::string& objName) {
  // One collider is looked at, the one OverlapPoint returns; empty space or another name gives
  // null.
  const auto hit = engine::Physics::OverlapPoint(FingerInWorld());
  return hit && hit->Owner().Name() == objName ? &hit->Owner() : nullptr;
}

void TracingCursor::TouchMovedEvent() {
  if (!_cursorObj || !_isCanMove) return;
  _isGameActive = true;
  const engine::Vec3 position = Owner().Position();
  const engine::Vec2 toFinger = FingerInWorld() - position.Xy();
  // A finger this close holds the pencil still.
  if (toFinger.Length() <= 0.1f) {
    _isMoving = false;
    return;
  }
  // Listeners get the place before this step.
  OnTouchMoveEvent(position);
  // A fixed step a physics step, whatever the distance; the pencil's depth is drawn toward 10 on the way.
  const engine::Vec3 heading{toFinger.x, toFinger.y, 10 - position.z};
  // The step includes depth: with the finger 3 to the right, a depth of 6 and a delta of 0.02 s,
  // the 0.3 step is 0.18 to the right and 0.24 in depth.
  Owner().SetPosition(position + heading.Normalized() * engine::Clamp01(engine::Time::Delta() * _moveSpeed));
}

void TracingCursor::OnTouchMoveEvent(engine::Vec3 currentPos) {
  _touchMovedEvent.Invoke(currentPos);
  // The flag keeps a second sound from starting until the first has ended.
  if (!_isPlayDraggingSound) StartRoutine(PlayDraggingSound());
  _isMoving = true;
}

engine::Routine TracingCursor::PlayDraggingSound() {
  _isPlayDraggingSound = true;
  co_await _soundManager->CorPlayToEnd(AIWritingParameter::TRACE);
  _isPlayDraggingSound = false;
}

void TracingCursor::DetectGuideTrigger(engine::Object&, engine::Object& detectObj) {
  if (detectObj.Name() != "TargetPoint") return detectObj.SetActive(false);
  if (!_isGameActive || !_isCanNext) return;
  // Dropping _isCanNext lets a stroke end once, however often the target is met.
  _isCanNext = _isMoving = false;
  _soundManager->PlaySound(AIWritingParameter::ENDING);
  _tracingGameManager->HideTracingCursor();
  detectObj.SetActive(false);
  StartRoutine(StartNextStroke());
}

engine::Routine TracingCursor::StartNextStroke() {
  _isMoving = false;
  co_await engine::Seconds(0.2);
  _isCanMove = false;
  _tracingGameManager->StartNextGuideLine();
}

void TracingCursor::AIWritingTracingGameManager_PrepareNextStrokeDone() {
  _tracingGameManager->ShowTracingCursor();
  _isCanMove = _isCanNext = true;
  _isMoving = _isGameActive = false;
  // The child must press the pencil anew for each stroke.
  _cursorObj = nullptr;
}

}  // namespace TheTolvenzaCompany::AIWriting
