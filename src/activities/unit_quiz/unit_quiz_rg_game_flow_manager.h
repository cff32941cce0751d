/*
 * Gives the run game its order of screens and ties the animation events to it. The events must
 * come as middle of versus, end of versus, end of countdown, since the characters are handed over
 * in the first and the race that uses them starts in the last.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_match.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Leads from the selection through the roulette, the versus screen and the countdown to the match.
class UnitQuizRGGameFlowManager final : public engine::Component {
 public:
  void SetEnemySelectStep();
  void SetVersusStep();
  void ChangeToEnemySelectCanvas() const { ShowOnly(_enemySelectCanvas); }
  void ChangeToVersusCanvas() const { ShowOnly(_versusCanvas); }

  void UnitQuizAnimationEventReceiver_ReceiveMiddleVersusAnimation() { PrepareToPlayObject(); }
  void UnitQuizAnimationEventReceiver_EndVersusAnimationEvent();
  void UnitQuizAnimationEventReceiver_EndCountDownAnimationEvent() { StartRunGamePlay(); }

  engine::Ref<engine::Object> _playerSelectCanvas, _enemySelectCanvas, _versusCanvas, _playObject;
  UnitQuizType _quizType = UnitQuizType::RunGame;

 private:
  void Start() override { ShowOnly(_playerSelectCanvas); }
  void ShowOnly(const engine::Ref<engine::Object>& shown) const;
  void PrepareToPlayObject();
  void DoEndOfVersusCanvas();
  void StartRunGamePlay() { Match()->PreparePlayGame(); }
  // Looked up on each call by _quizType, so the flow keeps no reference to a particular kind of
  // match.
  engine::Ref<UnitQuizMatch> Match() const { return UnitQuizMatch::On(Owner(), _quizType); }
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
