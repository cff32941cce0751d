/*
 * Joins the star gauge logic of the base class to the tent's parts, which BuildTent fills in after
 * adding the component. Body and balloon share one animator, so no balloon object is kept, only
 * its picture.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "lessons/map/anim_names.h"
#include "lessons/map/star_gauge_button.h"

namespace TheTolvenzaCompany::English::UI {

// A lesson drawn as a tent.
class LessonButtonTent final : public StarGaugeButton {
 public:
  LessonButtonTent();
  void UnlockBtn(bool enable) override;
  // The state table leads on from TentUp to TentFlagIdle, so no second Play is needed.
  void DoUnlockAnim() override { anim->Play(AnimNames::TentUp); }

  engine::Ref<engine::Animator> anim;
  // The picture inside the balloon, not the balloon itself.
  engine::Ref<engine::SpriteRenderer> balloonIcon;
  // Shut, and drawn aside.
  engine::Ref<engine::Object> curtain;
  engine::Ref<engine::SpriteRenderer> curtainSr;

 private:
  // Seconds between the start of CorActiveBalloon and the balloon's rise.
  static constexpr float TentIdelDelay = 1.167f;

  engine::Ref<engine::Animator> Body() const override { return anim; }
  engine::Ref<engine::SpriteRenderer> BalloonPicture() const override { return balloonIcon; }
  engine::Routine CorActiveBalloon() override;
  engine::Routine CorCloseBalloon() override;
};

}  // namespace TheTolvenzaCompany::English::UI
