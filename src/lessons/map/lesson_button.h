/*
 * Joins the star gauge logic of the base class to the barrel's own parts. BuildBarrel adds the
 * component first and fills the public references afterwards; the private overrides then hand the
 * base class the animator, the picture and the balloon routines.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "lessons/map/star_gauge_button.h"

namespace TheTolvenzaCompany::English::UI {

// A lesson drawn as a barrel. The second icon is its lid.
class LessonButton final : public StarGaugeButton {
 public:
  LessonButton();
  void UnlockBtn(bool enable) override;
  void DoUnlockAnim() override;

  engine::Ref<engine::Animator> barrelAnim;
  // Apart from barrelAnim, so that balloon and barrel can play different states at once. It may be
  // null; barrelAnim may not.
  engine::Ref<engine::Animator> balloonAnim;
  engine::Ref<engine::SpriteRenderer> numberBg;
  engine::Ref<engine::SpriteRenderer> numberShadow;
  // Its first child carries the picture.
  engine::Ref<engine::Object> balloonObj;

 private:
  // In seconds. Closing spends it in two halves and then hides the balloon, so it must not be
  // shorter than BalloonSinks.
  static constexpr float BarrelIdelDelay = 0.667f;

  engine::Ref<engine::Animator> Body() const override { return barrelAnim; }
  engine::Ref<engine::SpriteRenderer> BalloonPicture() const override {
    return balloonObj->Child(0)->Get<engine::SpriteRenderer>();
  }
  engine::Routine CorActiveBalloon() override;
  engine::Routine CorCloseBalloon() override;
};

}  // namespace TheTolvenzaCompany::English::UI
