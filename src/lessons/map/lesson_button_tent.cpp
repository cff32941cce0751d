/*
 * Plays the tent's states on a single animator that moves the balloon as well, so opening and
 * closing the balloon each come down to one Play after a wait.
 */
#include "lessons/map/lesson_button_tent.h"

#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::English::UI {

LessonButtonTent::LessonButtonTent()
    : StarGaugeButton({.flagIdle = AnimNames::TentFlagIdle,
                       .star = AnimNames::TentScale,
                       .down = AnimNames::TentDown,
                       .finish = AnimNames::TentFinish}) {}

// The shut curtain and the one drawn aside swap, so exactly one of them is meant to be seen.
void LessonButtonTent::UnlockBtn(bool enable) {
  ShowFace(enable);
  curtain->SetActive(!enable);
  Show(curtainSr, enable);
}

engine::Routine LessonButtonTent::CorActiveBalloon() {
  co_await engine::Seconds(TentIdelDelay);
  anim->Play(AnimNames::TentBalloonPop);
}

// Waits a single frame, where opening waits TentIdelDelay.
engine::Routine LessonButtonTent::CorCloseBalloon() {
  co_await engine::NextFrame();
  anim->Play(AnimNames::TentBalloonOut);
}

}  // namespace TheTolvenzaCompany::English::UI
