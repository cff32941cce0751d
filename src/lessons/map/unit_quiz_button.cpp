/*
 * Shows a unit's quiz on the map as a box that swaps from its idle object to its animated one.
 * Init or SetStar picks the resting look, while CorDoStarAnim plays a newly won star and then
 * either releases the map or unlocks the next lesson.
 */
#include "lessons/map/unit_quiz_button.h"

#include "engine/routines/wait.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/map/effect_manager.h"
#include "lessons/map/ui_manager.h"

namespace TheTolvenzaCompany::English::UI {

void UnitQuizButton::Awake() {
  MainButton::Awake();
  idleBox = Owner().Child(0);
  flagBox = Owner().Child(1);
  flagBoxAnim = flagBox->Get<engine::Animator>();
}

void UnitQuizButton::Init(int id) {
  Id = id;
  ReadDownloadStatus();
  if (LessonProgress() == Id) ShowFlagBox(AnimNames::TreasureBoxIdle);
}

void UnitQuizButton::SetStar(int cnt, bool haveDiff) {
  // With haveDiff set, the box is left alone here, so that the star can still be played by
  // DoStartAnim.
  if (haveDiff || cnt <= 0) return;
  StarCnt = 1;
  ShowFlagBox(AnimNames::TreasureBoxFinished);
}

void UnitQuizButton::ShowFlagBox(std::string_view state) {
  idleBox->SetActive(false);
  flagBox->SetActive(true);
  flagBoxAnim->Play(state);
}

engine::Routine UnitQuizButton::CorDoStarAnim() {
  co_await engine::Seconds(StarAnimDelay);
  ++StarCnt;
  flagBoxAnim->Play(AnimNames::TreasureBoxStar);
  PlayUiSound(UISoundNames::Star);
  EffectManager::Instance->PlayConfetti(&Owner());
  co_await engine::Seconds(ConfettiDelay);
  // Progress already past this quiz means there is nothing to unlock, so the map is released at
  // once.
  if (LessonProgress() > Id) {
    ReleaseMap();
    co_return;
  }
  flagBoxAnim->Play(AnimNames::TreasureBoxDown);
  // StateLength() is read a frame after Play, so that it measures the state just started.
  co_await engine::NextFrame();
  PlayUiSound(UISoundNames::BoxOpen);
  co_await engine::Seconds(flagBoxAnim->StateLength());
  UIManager::Instance->UnLockNextLesson();
}

}  // namespace TheTolvenzaCompany::English::UI
