/*
 * Carries the question round that both themes share. A finished question fills the panel and
 * starts the loop that repeats its word; a click stops that loop and is judged. A wrong answer
 * brings another question after a second, while a right one leaves the next step to the theme.
 */
#include "activities/unit_quiz/unit_quiz_match.h"

#include "activities/unit_quiz/unit_quiz_fight_game_manager.h"
#include "activities/unit_quiz/unit_quiz_run_game_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

Ref<UnitQuizMatch> UnitQuizMatch::On(const Object& root, UnitQuizType type) {
  if (type == UnitQuizType::RunGame) return root.Get<UnitQuizRunGameManager>();
  return root.Get<FightGame::UnitQuizFightGameManager>();
}

void UnitQuizMatch::Awake() {
  _quizMaker = Owner().Get<UnitQuizMaker>();
  _quizPanelMgr = Owner().Get<UnitQuizQuizPanelUIMgr>();
  _soundMgr = Owner().Get<UnitQuizSoundManager>();
  _quizPanelMgr->IsActiveQuestionPanel(false);
  for (const auto& effect : {_lCorrectParticleObj, _rCorrectParticleObj, _countDownObj}) effect->SetActive(false);
}

void UnitQuizMatch::StartCountDown() {
  Play(Params::UQ_03);
  _countDownObj->SetActive(true);
}

void UnitQuizMatch::PrepareNextQuiz(float seconds) {
  _quizPanelMgr->IsActiveQuestionPanel(false);
  if (!AreQuestionsOver()) _quizMaker->MakeQuiz(seconds);
}

void UnitQuizMatch::UnitQuizMaker_QuizMakeDone(const Quiz& quiz) {
  // The maker works with a delay, so a question ordered earlier can arrive after the end.
  if (AreQuestionsOver()) return;
  const std::string& clipName = quiz.CorrectQuizData().SoundClipName;
  _soundMgr->PlayCommonSoundUsingAudioClipName(clipName);
  _quizPanelMgr->IsActiveQuestionPanel(true);
  _quizPanelMgr->SetQuestionOnUI(quiz);
  _correctBtnType = quiz.Type();
  RestartRoutine(_quizSoundLoopCor, PlayQuizSoundLoop(clipName));
}

// Takes the name by value, because a reference into the quiz could dangle once the coroutine has
// been suspended.
Routine UnitQuizMatch::PlayQuizSoundLoop(std::string clipName) {
  while (!AreQuestionsOver()) {
    _soundMgr->PlayCommonSoundUsingAudioClipName(clipName);
    co_await Seconds(_quizWaitSecond);
  }
}

void UnitQuizMatch::DetermineIsCorrect(ButtonType userClickBtnType) {
  StopRoutine(_quizSoundLoopCor);
  if (userClickBtnType == _correctBtnType) {
    Play(Params::UQ_RIGHT);
    // No question is ordered in this branch; the fight does that in
    // UnitQuizAnimationEventReceiver_EndCorrectAnimationEvent, when the effect is over.
    RewardAnswer();
    (_correctBtnType == ButtonType::Left ? _lCorrectParticleObj : _rCorrectParticleObj)->SetActive(true);
  } else {
    Play(Params::UQ_WRONG);
    _aniToyAnimator->SetTrigger(Params::IsWrong);
    PrepareNextQuiz(1);
  }
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
