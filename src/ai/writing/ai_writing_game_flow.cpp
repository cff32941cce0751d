/*
 * Switches between the intro, the tracing and the free writing by activating one step object and
 * deactivating the other two. Each switch also sets the shared flags in AIWritingParameter, by
 * which the intro and writing managers decide which of them answers when the character has
 * finished.
 */
#include "ai/writing/ai_writing_game_flow.h"

#include "ai/writing/ai_writing_intro_manager.h"
#include "ai/writing/ai_writing_manager.h"
#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/ai_writing_sound_manager.h"
#include "ai/writing/ai_writing_ui_manager.h"
#include "ai/writing/board/ai_writing_paint.h"
#include "ai/writing/tracing/ai_writing_tracing_game_manager.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingGameFlow::Awake() {
  // The managers must be taken before anything else, as the later steps call them.
  TakeFrom(Owner(), _uiManager, _introManager, _tracingGameManager, _soundManager, _aiWritingManager);
  StartIntroStep();
}

void AIWritingGameFlow::Start() { _introManager->ActivateIntroManager(); }

void AIWritingGameFlow::StartIntroStep() {
  AIWritingParameter::IsStartAIWriting = AIWritingParameter::IsStartLowerAIWriting = false;
  ShowOnly(_introStep);
}

void AIWritingGameFlow::ShowTracingGameScreen() {
  // Cleared again for the small letter, since the free writing of the capital has set it.
  AIWritingParameter::IsStartAIWriting = false;
  _uiManager->SetButtonsToInActive();
  _tracingGameManager->ResetTracingGameEnvironment();
  ShowOnly(_tracingGameStep);
}

engine::Routine AIWritingGameFlow::StartTracingGameCoroutine() {
  _soundManager->PlaySound(AIWritingParameter::AW_03);
  _tracingGameManager->ShowAlphabet();
  co_await engine::Seconds(1.1);
  _soundManager->PlaySound(AIWritingParameter::APPEAR);
  _tracingGameManager->PrepareTracingGame();
}

void AIWritingGameFlow::StartAIWritingGameStep() {
  AIWritingParameter::IsStartAIWriting = true;
  _aiWritingManager->InitAIWriting();
  ShowOnly(_aiwritingGameStep);
  // Comes after ShowOnly, so the writing step is already active when its board is set up.
  _writingPaint->InitializePaintBoard();
}

void AIWritingGameFlow::ShowOnly(const engine::Ref<engine::Object>& step) {
  for (const auto& other : {_introStep, _tracingGameStep, _aiwritingGameStep}) other->SetActive(other == step);
}

}  // namespace TheTolvenzaCompany::AIWriting
