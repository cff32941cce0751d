#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "lessons/map/anim_names.h"
#include "lessons/map/main_button.h"

namespace TheTolvenzaCompany::English::UI {

// The treasure box of the quiz that closes a unit. Its first child is the box ahead, its second the box once reached.
class UnitQuizButton final : public MainButton {
 public:
  void Init(int id) override;
  void SetStar(int cnt, bool haveDiff) override;
  void DoUnlockAnim() override { ShowFlagBox(AnimNames::TreasureBoxUp); }
  void DoStartAnim(int /*cnt*/) override { StartRoutine(CorDoStarAnim()); }

 private:
  void Awake() override;
  void ShowFlagBox(std::string_view state);
  engine::Routine CorDoStarAnim();

  engine::Ref<engine::Object> idleBox;
  engine::Ref<engine::Object> flagBox;
  engine::Ref<engine::Animator> flagBoxAnim;
};

}  // namespace TheTolvenzaCompany::English::UI
