/*
 * Connects the match to the activity framework: it hands the banks to the match of the chosen
 * theme, waits for IsEnd, saves the star and shows the ending. InitGame has to come first, since
 * the match reports its end through Instance.
 */
#include "activities/unit_quiz/unit_quiz_game_manager.h"

#include "activities/unit_quiz/unit_quiz_match.h"
#include "engine/core/log.h"
#include "engine/widgets/canvas.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::UnitQuiz {

using namespace engine;

void UnitQuizGameManager::InitGame() {
  Instance = this;
  IsEnd = false;
  _data = DataAs<UnitQuizContentData>();
  // The match still runs, without a question.
  if (!_data || !_data->GetUnitQuizBank()) return Log::Error("[UnitQuizGameManager] no question bank");
  const UnitQuizBank& bank = *_data->GetUnitQuizBank();
  const auto type =
      _unitquizTheme == UnitQuizTheme::FIGHT ? RunGame::UnitQuizType::FightGame : RunGame::UnitQuizType::RunGame;
  // The match finds its question maker in Awake, so that must have run by now.
  RunGame::UnitQuizMatch::On(Owner(), type)->InitializeUnitQuizMaker(bank);
  Owner().Get<RunGame::UnitQuizSoundManager>()->_soundData->SetCommonAudioClips(bank.QuestionVoices());
}

Routine UnitQuizGameManager::OnGameLoop() {
  while (!IsEnd) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
  co_await NextFrame();
}

Routine UnitQuizGameManager::OnGameEnding() {
  co_await Seconds(3);
  ShowEnding();
  co_await NextFrame();
}

void UnitQuizGameManager::ShowEnding() {
  if (!_tracingCam) return BaseGameFramework::ShowEnding();
  // The shared canvas is optional; without it only the ending itself moves to the tracing camera.
  if (const auto bar = Find("Canvas Common"); bar && bar->Get<Canvas>()) bar->Get<Canvas>()->camera = _tracingCam;
  ShowEndingOn(_tracingCam);
}

}  // namespace TheTolvenzaCompany::UnitQuiz
