/*
 * Shows the hint with two routines side by side: StartToHint moves the cursor from point to point,
 * while SetFillTheColor keeps dropping dots where the cursor is. The idle timer is stopped for the
 * whole walk; its end hides the hint, starts the timer and gives the buttons back.
 * SetHintStrokeGuide and SetHintData must come before StartHint, as the walk reads what they set.
 */
#include "ai/writing/hint/ai_writing_hint_manager.h"

#include "ai/writing/ai_writing_manager.h"
#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/ai_writing_ui_manager.h"
#include "ai/writing/hint/ai_writing_hint_object_pool.h"
#include "engine/animation/tween.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingHintManager::Awake() { TakeFrom(Owner(), _aiWritingManager, _writingUIManager); }

void AIWritingHintManager::SetHintData(int index, int strokeCount, int nextStrokeCount) {
  _initStrokeIndex = index;
  _strokeCount = strokeCount;
  _nextStrokeCount = nextStrokeCount;
}

void AIWritingHintManager::StartHint() {
  _aiWritingManager->StopNothingReaction();
  RestartRoutine(_hintStartCoroutine, StartToHint());
}

engine::Routine AIWritingHintManager::SetFillTheColor() {
  // Has no end of its own; StartToHint stops it after the last stroke, and OnDisable stops it too.
  while (true) {
    AIWritingHintObjectPool::Instance->PlaceDot(_hintCursor->Position(), _drawTarget);
    co_await engine::Seconds(0.01);
  }
}

engine::Routine AIWritingHintManager::StartToHint() {
  // _strokeCount is an end index, not a length: from 2 to 5, strokes 2, 3 and 4 are shown.
  for (int stroke = _initStrokeIndex; stroke < _strokeCount; ++stroke) {
    const auto points = _hintStrokeGuideLineGroups.at(stroke)->Children();
    // The cursor jumps without a wait, so no dots fill the gap between strokes. A stroke needs at
    // least one point, or at(0) throws.
    _hintCursor->SetPosition(points.at(0)->Position());
    RestartRoutine(_fillColorCoroutine, SetFillTheColor());
    for (const auto& point : points) {
      engine::Tween::Move(_hintCursor, point->Position(), 0.1f).SetEase(engine::Ease::Linear);
      // As long as the move itself, so a stroke of 5 points takes about half a second.
      co_await engine::Seconds(0.1);
    }
    // A move not quite finished would otherwise pull the cursor back after its jump to the next
    // stroke.
    engine::Tween::CancelAll(_hintCursor);
  }
  StopRoutine(_fillColorCoroutine);
  co_await engine::Seconds(1);
  _hintObj->SetActive(false);
  _aiWritingManager->StartNothingReaction();
  co_await engine::NextFrame();
  _writingUIManager->SetHintInActivate();
}

}  // namespace TheTolvenzaCompany::AIWriting
