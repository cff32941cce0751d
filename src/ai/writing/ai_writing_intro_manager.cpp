/*
 * Plays the three opening sounds one after another, then changes to the tracing screen.
 */
#include "ai/writing/ai_writing_intro_manager.h"

#include "ai/writing/ai_writing_parameter.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingIntroManager::Awake() { TakeFrom(Owner(), _soundManager, _flowManager, _gfnManager); }

engine::Routine AIWritingIntroManager::PlayIntroSounds() {
  co_await _soundManager->CorPlayToEnd(AIWritingParameter::OPENING);
  co_await _soundManager->CorPlayToEnd(AIWritingParameter::AW_01);
  co_await _soundManager->CorPlayToEnd(AIWritingParameter::AW_02);
  TransTracingGame();
}

void AIWritingIntroManager::TransTracingGame() {
  _soundManager->PlaySound(AIWritingParameter::TRANS_01);
  _flowManager->ShowTracingGameScreen();
}

void AIWritingIntroManager::AIWritingAnimationEventListener_GFNDownDone() {
  // Acts only outside the free writing; AIWritingManager's handler of the same name tests the flag
  // the other way round, so just one of them goes on.
  if (!AIWritingParameter::IsStartAIWriting) PrepareTracingGame();
}

}  // namespace TheTolvenzaCompany::AIWriting
