/*
 * Drives the controller through the stages of the activity. `OnGameLoop` idles until `GameEnd`
 * sets the flag, and only then saves the star count.
 */
#include "activities/ebook/ebook_framework.h"

#include "engine/routines/wait.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Ebook {

void EbookFramework::InitGame() {
  // Set before the controller starts, because the hint and the page turn read `Instance` without a
  // null check.
  Instance = this;
  _data = DataAs<EbookData>();
  if (_data) ebookController->InitGame(_data, GetSoundData());
}

engine::Routine EbookFramework::OnGameIntro() { co_await engine::NextFrame(); }

engine::Routine EbookFramework::OnGameLoop() {
  ebookController->StartHintChecker();
  while (!_isGameEnd) co_await engine::NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

engine::Routine EbookFramework::OnGameOutro() {
  ebookController->RemoveHint();
  co_await engine::NextFrame();
}

engine::Routine EbookFramework::OnGameEnding() {
  ebookController->OnGameEnding();
  ShowEnding();
  co_await engine::NextFrame();
}

}  // namespace TheTolvenzaCompany::Ebook
