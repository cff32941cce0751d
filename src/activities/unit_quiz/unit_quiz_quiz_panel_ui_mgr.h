/*
 * Declares the question panel. It knows the match only as a UnitQuizManager, because the match's
 * header includes this one.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_manager.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Shows a question and takes one answer to it.
class UnitQuizQuizPanelUIMgr final : public engine::Component {
 public:
  // Sets both buttons together, so neither is ever left live alone by the panel.
  void IsActiveQuizButtons(bool active) { _lBtn->interactable = _rBtn->interactable = active; }
  void IsActiveQuestionPanel(bool active);
  void SetQuestionOnUI(const Quiz& quiz);
  void ClickLButtonEvent() { Answer(ButtonType::Left); }
  void ClickRButtonEvent() { Answer(ButtonType::Right); }
  // Changes the picture only, not whether the button takes clicks.
  void SetBtnPressed(ButtonType side) const { SetFace(side, _btnPressImg); }
  void SetBtnNormal(ButtonType side) const { SetFace(side, _btnImg); }

  engine::Ref<engine::Button> _lBtn, _rBtn;
  engine::Ref<engine::SpriteRenderer> _lQuestionImg, _rQuestionImg;
  engine::Ref<engine::SpriteRenderer> _lButtonImg, _rButtonImg;
  engine::Ref<engine::Text> _questionTxt;
  engine::Sprite _btnImg, _btnPressImg;
  // Read once, in Awake, so a later change has no effect. A fight has to set it, as the default is
  // the race.
  UnitQuizType _quizType = UnitQuizType::RunGame;

 private:
  void Awake() override;
  void Answer(ButtonType side);
  void SetFace(ButtonType side, const engine::Sprite& face) const;
  engine::Routine StartPressedAnimation(ButtonType side);

  // Receives the side that was clicked; filled in Awake.
  engine::Ref<UnitQuizManager> _runGameMgr;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
