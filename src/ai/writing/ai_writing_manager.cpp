/*
 * Runs the free writing of one letter. When the character has finished speaking, the letter is
 * shown and voiced, the buttons are readied and a timer for silence starts. When it has finished a
 * reaction that ended the letter, the same handler goes on to the small letter or ends the
 * activity. IsGameEnd tells the two cases apart.
 */
#include "ai/writing/ai_writing_manager.h"

#include "ai/writing/ai_writing_game_manager.h"
#include "ai/writing/ai_writing_gfn_manager.h"
#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/ai_writing_ui_manager.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingManager::Awake() {
  TakeFrom(Owner(), _soundManager, _gfnManager, _uiManager);
  _letterImageObj = _blockObj->Child(0);
  _hintFingerObj->SetActive(false);
  IsGameEnd = false;
}

void AIWritingManager::InitAIWriting() {
  _letterImageObj->SetActive(false);
  _blockObj->SetActive(true);
}

void AIWritingManager::PrepareAIWritingGame() {
  _soundManager->PlaySound(AIWritingParameter::TRANS_02);
  _gfnManager->SetGFNAIWriting();
  AIWritingParameter::IsUserDrawed = AIWritingParameter::isEndAIWriting = false;
}

void AIWritingManager::AIWritingAnimationEventListener_GFNDownDone() {
  if (!AIWritingParameter::IsStartAIWriting) return;
  // Reads the flag and clears it in one go, so that the next call, for the small letter's prompt,
  // takes the first path again.
  if (!std::exchange(IsGameEnd, false)) {
    StartRoutine(TransHintAlphabetIEnum());
    return;
  }
  StopNothingReaction();
  if (AIWritingParameter::IsStartLowerAIWriting) {
    AIWritingGameManager::IsEnd = true;
  } else {
    AIWritingGameManager::Instance->StartLowerAlphabet();
    AIWritingGameManager::Instance->PrepareTracingGame();
  }
}

engine::Routine AIWritingManager::TransHintAlphabetIEnum() {
  _letterImageObj->SetActive(true);
  // The letter stays visible for as long as its sound lasts, and only then does the block go away.
  co_await engine::Seconds(_soundManager->PlayAlphabetSound());
  _blockObj->SetActive(false);
  _uiManager->SetInitButtonStatus();
  StartNothingReaction();
}

void AIWritingManager::StartNothingReaction() {
  // Stops an earlier timer first, or two would run and the character could react twice.
  StopNothingReaction();
  _nothingBehaviourCoroutine = StartRoutine(StartNothing());
}

void AIWritingManager::StopNothingReaction() {
  _hintFingerObj->SetActive(false);
  StopRoutine(_nothingBehaviourCoroutine);
}

engine::Routine AIWritingManager::StartNothing() {
  co_await engine::Seconds(_showHintFingerWait);
  // The finger appears only if the child has drawn something by then.
  if (!AIWritingGameManager::IsEnd && AIWritingParameter::IsUserDrawed) {
    _hintFingerObj->SetActive(true);
    _hintFingerAnimator->Play("touch");
  }
  co_await engine::Seconds(_nothingWait);
  // The activity may have ended during the wait, so the flag is tested again before reacting.
  if (AIWritingGameManager::IsEnd) co_return;
  _hintFingerObj->SetActive(false);
  // Set before the reaction, so that its end leads on to the next letter and doesn't show this one
  // again.
  IsGameEnd = true;
  _uiManager->SetAllButtons(false);
  _gfnManager->SetAINothingReaction();
}

}  // namespace TheTolvenzaCompany::AIWriting
