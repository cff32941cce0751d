/*
 * Shows a question's two pictures and its word, and turns a click into one answer for the match.
 * The buttons are live from the moment a question appears until the first click.
 */
#include "activities/unit_quiz/unit_quiz_quiz_panel_ui_mgr.h"

#include "activities/unit_quiz/unit_quiz_match.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

void UnitQuizQuizPanelUIMgr::Awake() {
  // Looked up by _quizType, which therefore has to agree with the scene's theme.
  _runGameMgr = UnitQuizMatch::On(Owner(), _quizType);
  _lBtn->onClick.AddListener(this, &UnitQuizQuizPanelUIMgr::ClickLButtonEvent);
  _rBtn->onClick.AddListener(this, &UnitQuizQuizPanelUIMgr::ClickRButtonEvent);
  IsActiveQuizButtons(false);
}

void UnitQuizQuizPanelUIMgr::IsActiveQuestionPanel(bool active) {
  // The button images are not switched off here; the buttons merely stop taking clicks.
  for (Object* part : {&_lQuestionImg->Owner(), &_rQuestionImg->Owner(), &_questionTxt->Owner()})
    part->SetActive(active);
  IsActiveQuizButtons(active);
}

void UnitQuizQuizPanelUIMgr::SetQuestionOnUI(const Quiz& quiz) {
  IsActiveQuizButtons(true);
  _lQuestionImg->SetSprite(quiz.On(ButtonType::Left).QuizImage);
  _rQuestionImg->SetSprite(quiz.On(ButtonType::Right).QuizImage);
  _questionTxt->SetText(quiz.CorrectQuizData().Word);
}

void UnitQuizQuizPanelUIMgr::Answer(ButtonType side) {
  StartRoutine(StartPressedAnimation(side));
  // Locked before the answer is judged, so a second click cannot score the same question twice.
  IsActiveQuizButtons(false);
  _runGameMgr->DetermineIsCorrect(side);
}

void UnitQuizQuizPanelUIMgr::SetFace(ButtonType side, const Sprite& face) const {
  // Without this test None would change the right button.
  if (side != ButtonType::None) (side == ButtonType::Left ? _lButtonImg : _rButtonImg)->SetSprite(face);
}

Routine UnitQuizQuizPanelUIMgr::StartPressedAnimation(ButtonType side) {
  SetBtnPressed(side);
  co_await Seconds(0.05);
  SetBtnNormal(side);
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
