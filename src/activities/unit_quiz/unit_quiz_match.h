/*
 * Fixes the order of a question round and leaves the theme to supply the characters, the start,
 * the reward and the test for the end. Components are looked up in Awake, so the other methods
 * rely on it.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_character.h"
#include "activities/unit_quiz/unit_quiz_maker.h"
#include "activities/unit_quiz/unit_quiz_quiz_panel_ui_mgr.h"
#include "activities/unit_quiz/unit_quiz_sound_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// What the race and the fight do alike: count down, ask, repeat the word, and judge the answer.
class UnitQuizMatch : public UnitQuizManager {
 public:
  // The manager of that theme on the activity's root.
  static engine::Ref<UnitQuizMatch> On(const engine::Object& root, UnitQuizType type);

  // Belongs before the first MakeQuiz, which asks nothing while the maker has no pools.
  void InitializeUnitQuizMaker(const UnitQuizBank& bank) { _quizMaker->Initialize(bank); }
  virtual void SetCharacter(const UnitQuizCharacter& player, const UnitQuizCharacter& enemy) = 0;
  void StartCountDown();
  virtual void PreparePlayGame() = 0;
  // Hides the panel at once; the delay applies only to the new question.
  void PrepareNextQuiz(float seconds);
  void DetermineIsCorrect(ButtonType userClickBtnType) final;

  void UnitQuizMaker_QuizMakeDone(const Quiz& quiz);
  virtual void UnitQuizAnimationEventReceiver_EndCorrectAnimationEvent() = 0;

  engine::Ref<engine::Object> _countDownObj;
  engine::Ref<engine::Object> _lCorrectParticleObj, _rCorrectParticleObj;
  engine::Ref<engine::Animator> _aniToyAnimator;

 protected:
  void Awake() override;
  // Checked before a question is ordered, when it arrives and at each repeat of its word, so
  // turning true winds the round down.
  virtual bool AreQuestionsOver() const = 0;
  virtual void RewardAnswer() = 0;
  void Play(const std::string& sound) const { _soundMgr->PlayRunGameSoundUsingAudioClipName(sound); }

  engine::Ref<UnitQuizMaker> _quizMaker;
  engine::Ref<UnitQuizQuizPanelUIMgr> _quizPanelMgr;
  // Empty until the theme creates the characters.
  engine::Ref<engine::Animator> _playerAnimator, _enemyAnimator;
  bool _isFinishGame = false;

 private:
  static constexpr float _quizWaitSecond = 3;

  engine::Routine PlayQuizSoundLoop(std::string clipName);

  engine::Ref<UnitQuizSoundManager> _soundMgr;
  // None until the first question, and no button reports None.
  ButtonType _correctBtnType = ButtonType::None;
  engine::RoutineHandle _quizSoundLoopCor;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
