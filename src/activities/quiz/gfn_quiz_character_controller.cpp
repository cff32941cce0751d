/*
 * Turns quiz events into animator parameters and shows the button that replays the question's
 * sound only while an answer is awaited. Arriving boards stop the swim, and an answer hides the
 * button and picks the reaction.
 */
#include "activities/quiz/gfn_quiz_character_controller.h"

namespace GFNE::Game::Quiz {

void GFNQuizCharacterController::BackgroundMovement_QuizActive() const {
  _fxQuizStop->Play();
  _quizReplaySoundBtnObj->SetActive(true);
  StopSwim();
}

void GFNQuizCharacterController::StopSwim() const {
  _gfnAnimator->SetTrigger("Stop");
  // Clears the last answer, so its reaction is not chosen again.
  _gfnAnimator->SetBool("IsCorrect", false);
  _gfnAnimator->SetInteger("IsDirection", 0);
}

void GFNQuizCharacterController::QuizPanelManager_QuizCorrectAnswer() const {
  _quizReplaySoundBtnObj->SetActive(false);
  _gfnAnimator->SetBool("IsCorrect", true);
}

void GFNQuizCharacterController::QuizPanelManager_QuizWrongAnswer(ButtonType side) const {
  _quizReplaySoundBtnObj->SetActive(false);
  _gfnAnimator->SetBool("IsCorrect", false);
  // The sign carries the side: 1 for left, -1 for right, and 0 for no wrong answer.
  _gfnAnimator->SetInteger("IsDirection", side == ButtonType::Left ? 1 : -1);
}

}  // namespace GFNE::Game::Quiz
