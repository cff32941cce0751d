/*
 * Declares the link between the quiz and the character's animator. Quiz events come in through the
 * methods named after their senders and set animator parameters. The animation clips call the
 * `Done` and `Start` methods at their own moments, which pass the news on as events, so listeners
 * can wait for a movement without knowing its length.
 */
#pragma once

#include "activities/quiz/quiz_data.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/drawing/particle_system.h"

namespace GFNE::Game::Quiz {

// Acts out the quiz with the swimming character, and tells when its animations have ended.
class GFNQuizCharacterController final : public engine::Component {
 public:
  void BackgroundMovement_QuizActive() const;
  void BackgroundMovement_QuizReachedGoal() const { PlayGameEndAni(); }
  void QuizPanelManager_QuizCorrectAnswer() const;
  void QuizPanelManager_QuizWrongAnswer(ButtonType side) const;

  // Animation events.
  void CorrectAnimationDone() { QuizCorrectAniDone.Invoke(); }
  void WrongRLAnimationDone() { QuizWrongRLAniDone.Invoke(); }
  void WrongAnswerAnimationDone() { QuizWrongAniDone.Invoke(); }
  void SwimAnimationStart() { SwimAniStart.Invoke(); }

  engine::Ref<engine::ParticleSystem> _fxQuizStop;
  engine::Ref<engine::Object> _quizReplaySoundBtnObj;
  // Raised from within the clips, so a clip that lacks its call leaves listeners waiting.
  engine::Event<> QuizCorrectAniDone, QuizWrongRLAniDone, QuizWrongAniDone, SwimAniStart;

 private:
  void Awake() override { _gfnAnimator = Owner().Get<engine::Animator>(); }
  // Hidden until the boards have arrived.
  void Start() override { _quizReplaySoundBtnObj->SetActive(false); }
  void StopSwim() const;
  void PlayGameEndAni() const { _gfnAnimator->SetTrigger("End"); }

  engine::Ref<engine::Animator> _gfnAnimator;
};

}  // namespace GFNE::Game::Quiz
