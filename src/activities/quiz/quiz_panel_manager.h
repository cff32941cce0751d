#pragma once

#include <array>

#include "activities/quiz/quiz_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/drawing/particle_system.h"
#include "engine/objects/template.h"
#include "engine/widgets/button.h"

namespace GFNE::Game::Quiz {

// The button faces: pictures only, or pictures with their words.
enum class QuizType { Type1, Type2 };
// The questions that show words: the third, or the first and the third.
enum class QuizPanelType { Type1, Type2 };

// The two answer buttons, the check of the answer, and the hint.
class QuizPanelManager final : public engine::Component {
 public:
  void QuizMaker_SendQuizData(const Quiz& quiz);
  void QuizMaker_QuizStart();
  void BackgroundMovement_QuizActive();
  void GFNQuizCharacterController_QuizCorrectAniDone();
  void GFNQuizCharacterController_QuizWrongRLAniDone() const { _fxQuizWrong->Play(); }
  void GFNQuizCharacterController_QuizWrongAniDone() { Close(); }

  void ClickLeftButtonEvent() { OnSelectQuiz(ButtonType::Left); }
  void ClickRightButtonEvent() { OnSelectQuiz(ButtonType::Right); }
  void OnSelectQuiz(ButtonType side);
  // Starts the wait for the hint over.
  void ClickHintSound();
  void StopHint();
  void SetQuizType(QuizType type) const;
  void SetQuizButtonActivate(bool enabled) const { _leftBtn->interactable = _rightBtn->interactable = enabled; }
  void OnQuizCorrectAnswer() const { QuizCorrectAnswer.Invoke(); }
  void OnQuizWrongAnswer(ButtonType side) const { QuizWrongAnswer.Invoke(side); }
  void OnShowAnswerHint() const { ShowAnswerHint.Invoke(); }

  static constexpr engine::Vec3 _hintOffsetPosition{-3, 2.35f};
  static constexpr float kFingerScale = 1.25f;

  QuizPanelType _quizPanelType = QuizPanelType::Type1;
  engine::Ref<engine::Button> _leftBtn, _rightBtn;
  // Left first. The children of a face are its picture and, of the second type, a one-line and a two-line text.
  std::array<engine::Ref<engine::Object>, 2> _btnType1, _btnType2;
  engine::Ref<engine::Object> _quizObj;
  engine::Ref<engine::ParticleSystem> _fxQuizWrong, _fxQuizCorrect;
  engine::Template _correctFingerObj;
  engine::Ref<QuizSoundManager> _soundManager;
  engine::Vec3 _btnMoveVectorScale{30, 0};
  float _btnMoveTime = 0.5f;

  engine::Event<ButtonType> QuizSelect, QuizWrongAnswer;
  engine::Event<> QuizCorrectAnswer, ShowAnswerHint;

 private:
  void Awake() override;
  void Start() override;
  QuizType TypeOfQuestion() const;
  engine::Object& ButtonOn(ButtonType side) const { return (side == ButtonType::Left ? _leftBtn : _rightBtn)->Owner(); }
  void SetQuizPanelType1(const Quiz& quiz) const;
  void SetQuizPanelType2(const Quiz& quiz) const;
  void PlayCorrectParticle(ButtonType side) const;
  void Close();
  engine::Routine QuizButtonActivate(bool enabled);
  engine::Routine PlayQuizHint(ButtonType side);

  ButtonType _correctType = ButtonType::None;
  float _correctSoundClipLength = 0;
  engine::Ref<engine::Object> _correctFinger;
  engine::Ref<engine::Animator> _correctFingerAnimator;
  engine::RoutineHandle _correctFingerCor;
};

}  // namespace GFNE::Game::Quiz
