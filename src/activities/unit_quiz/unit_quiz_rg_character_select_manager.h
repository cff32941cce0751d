/*
 * Declares the player's selection screen, whose lists are filled in the scene except for the
 * animators, which Start creates.
 */
#pragma once

#include "activities/unit_quiz/ui_infinity_scroll_view.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Lets the child pick a character from the strip, as often as they like.
class UnitQuizRGCharacterSelectManager final : public engine::Component {
 public:
  void IsActivateSelectBtns(bool active) const;
  void OnClickSelectCharacterBtn(int index);

  engine::Ref<UIInfinityScrollView> _infinityScrollView;
  engine::Ref<engine::Object> _viewportTransform;
  // Needs an object for each candidate, in the same order; the effects below follow the same
  // index.
  std::vector<engine::Ref<engine::Object>> _unitQuizObjs;
  std::vector<engine::Ref<engine::Object>> _fxSelectObjs;
  std::vector<engine::Ref<engine::Button>> _playerSelectBtns;

 private:
  void Start() override;
  void InitializeProperties();
  // Called when the slide ends, half a second after the click.
  void Pick(int index);

  std::vector<engine::Ref<engine::Animator>> _characterAnimator;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
