/*
 * Runs the tracing game from stroke to stroke. The lists given to `PrepareTracingGame` hold the
 * groups of both letters, and `_groupIndex` picks the pair that is shown. Each call of
 * `StartNextGuideLine` hides everything and moves on, either to the next stroke or, at the end of
 * a letter, to the writing game. The timed parts run as routines, so these calls return before the
 * stroke or the ending is ready.
 */
#include "ai/writing/tracing/ai_writing_tracing_game_manager.h"

#include "ai/writing/ai_writing_game_flow.h"
#include "ai/writing/ai_writing_manager.h"
#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/ai_writing_particle_manager.h"
#include "ai/writing/ai_writing_sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {
namespace {

void HideGroups(const AIWritingTracingGameManager::Groups& groups) {
  for (const auto& group : groups) group->SetActive(false);
}

}  // namespace

void AIWritingTracingGameManager::Awake() {
  TakeFrom(Owner(), _particleManager, _soundManager, _gameFlowManager, _writingManager);
  ResetTracingGameEnvironment();
  HideTracingCursor();
}

void AIWritingTracingGameManager::ResetTracingGameEnvironment() {
  _tracingGameObj->SetActive(true);
  _tracingGameEnding->SetActive(false);
  _backgroundAlphabetSR->SetEnabled(false);
}

void AIWritingTracingGameManager::ShowTracingCursor() {
  _soundManager->PlaySound(AIWritingParameter::TOOL);
  SetCursorShown(true);
}

// Switches the picture and colliders, not the object, so the cursor's components stay active while
// it can't touch a guide point.
void AIWritingTracingGameManager::SetCursorShown(bool shown) {
  _cursor->Owner().GetInChildren<engine::SpriteRenderer>()->SetEnabled(shown);
  for (const auto& collider : _cursor->Owner().GetAll<engine::Collider>()) collider->SetEnabled(shown);
}

void AIWritingTracingGameManager::ShowAlphabet() {
  _backgroundAlphabetAnimator->Rebind();
  _backgroundAlphabetSR->SetEnabled(true);
}

// With 3 strokes and then 2, the lists hold 5 groups each and the first letter ends at index 3.
void AIWritingTracingGameManager::PrepareTracingGame(Groups guideLineList, Groups collisionList,
                                                     int firstTotalStrokeCount, int nextStrokeCount) {
  _guideLineGroups = std::move(guideLineList);
  _collisionGroups = std::move(collisionList);
  HideGroups(_guideLineGroups);
  HideGroups(_collisionGroups);
  _totalStrokeIndex = firstTotalStrokeCount;
  _lowerStrokeIndex = nextStrokeCount;
  _cursor->PrepareTracingCursor();
}

void AIWritingTracingGameManager::PrepareTracingGame() {
  // Set at once, though the cursor appears half a second later.
  _cursor->_isStartGame = _cursor->_isCanMove = true;
  StartRoutine(PrepareTracingIEnum());
}

engine::Routine AIWritingTracingGameManager::PrepareTracingIEnum() {
  ShowCurrentGroups();
  co_await engine::Seconds(0.5);
  ShowTracingCursor();
}

void AIWritingTracingGameManager::ShowCurrentGroups() {
  _guideLineGroups.at(_groupIndex)->SetActive(true);
  _collisionGroups.at(_groupIndex)->SetActive(true);
}

void AIWritingTracingGameManager::PrepareLowerLetter() {
  HideGroups(_collisionGroups);
  // Moves the end from 3 to 5 in that example, while `_groupIndex` already stands at 3, the second
  // letter's first stroke. Call it once per pair, as each call adds again.
  _totalStrokeIndex += _lowerStrokeIndex;
}

void AIWritingTracingGameManager::PrepareTracingCursorInitPosition(engine::Vec3 position) {
  _cursor->_cursorInitPosition = position;
  _cursor->_isCanNext = true;
}

void AIWritingTracingGameManager::StartNextGuideLine() {
  // After the last stroke too, or the arrows that the child missed would show on the next letter.
  HideGroups(_guideLineGroups);
  HideGroups(_collisionGroups);
  if (++_groupIndex < _totalStrokeIndex) {
    // The guide's first child is the start of the stroke. The cursor is moved there before the
    // group is shown.
    _cursor->SetTheTracingCursorPosition(_guideLineGroups[_groupIndex]->Child(0)->Position());
    StartRoutine(StartNextStroke());
  } else {
    _particleManager->PlayTracingParticle();
    StartRoutine(StartAIWriting());
  }
}

engine::Routine AIWritingTracingGameManager::StartNextStroke() {
  co_await engine::Seconds(0.5);
  _soundManager->PlaySound(AIWritingParameter::APPEAR);
  ShowCurrentGroups();
  co_await engine::Seconds(0.5);
  // Listeners hear this about a second after the last stroke ended, half a second after the new
  // guides appear.
  OnPrepareNextStrokeDone();
}

engine::Routine AIWritingTracingGameManager::StartAIWriting() {
  _tracingGameObj->SetActive(false);
  _tracingGameEnding->SetActive(true);
  co_await _soundManager->CorPlayToEnd(AIWritingParameter::DONE);
  _soundManager->PlayAlphabetSound();
  // Counted from the start of the letter's sound, which isn't awaited, unlike the one before it.
  co_await engine::Seconds(2);
  _gameFlowManager->StartAIWritingGameStep();
  _writingManager->PrepareAIWritingGame();
}

}  // namespace TheTolvenzaCompany::AIWriting
