/*
 * Takes the barrel through its locked, flagged and open looks by playing states on barrelAnim,
 * while the balloon has its own animator and is switched on and off as an object. The waits have
 * to fit the clip lengths in lesson_button_templates.cpp.
 */
#include "lessons/map/lesson_button.h"

#include "engine/routines/wait.h"
#include "lessons/map/anim_names.h"

namespace TheTolvenzaCompany::English::UI {

LessonButton::LessonButton()
    : StarGaugeButton({.flagIdle = AnimNames::BarrelFlagIdle,
                       .star = AnimNames::BarrelScale,
                       .down = AnimNames::BarrelDown,
                       .finish = AnimNames::BarrelFinish,
                       .rebindBeforeStar = true}) {}

// Locking also puts the balloon away; unlocking leaves it as it is.
void LessonButton::UnlockBtn(bool enable) {
  ShowFace(enable);
  Show(numberBg, enable);
  Show(numberShadow, enable);
  if (!enable) balloonObj->SetActive(false);
}

void LessonButton::DoUnlockAnim() {
  balloonObj->SetActive(false);
  barrelAnim->Play(AnimNames::BarrelUp);
}

engine::Routine LessonButton::CorActiveBalloon() {
  co_await engine::Seconds(BarrelIdelDelay);
  barrelAnim->Play(AnimNames::BarrelBalloon);
  balloonObj->SetActive(true);
  // Starts the rise again, since an earlier close left this animator in BalloonOut.
  if (balloonAnim) balloonAnim->Rebind();
}

// The lid is hidden for 0.3335 s, about until the closing clip begins its squash at 0.3 s. The
// balloon is switched off after 0.667 s in all, the length of BalloonSinks.
engine::Routine LessonButton::CorCloseBalloon() {
  Show(icons[1], false);
  if (balloonAnim) balloonAnim->Play(AnimNames::BalloonOut);
  barrelAnim->Play(AnimNames::BarrelClose);
  co_await engine::Seconds(BarrelIdelDelay / 2);
  Show(icons[1], true);
  co_await engine::Seconds(BarrelIdelDelay / 2);
  balloonObj->SetActive(false);
}

}  // namespace TheTolvenzaCompany::English::UI
