#include "activities/quiz/quiz_game_mgr.h"

#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Quiz {

using namespace engine;

void QuizGameMgr::InitGame() {
  Instance = this;
  IsEnd = false;
  _data = DataAs<QuizContentData>();
  if (!_data || !_data->GetQuizBank() || !_data->GetBackgroundMoveData()) {
    throw std::runtime_error("the quiz needs a word bank and a scenery setting");
  }
}

Routine QuizGameMgr::OnGameIntro() {
  _quizSoundManager->InitializeSoundManager(_data->GetQuizSoundData());
  if (_quizType == QuizGameType::Alphabet) {
    _quizMaker->InitializeAlphabetQuizMaker(_data->GetQuizBank(), _data->GetAlphabetQuizBank());
  } else {
    _quizMaker->InitializeQuizMaker(_data->GetQuizBank());
  }
  _quizBGMoveManager->InitializeBGMovement(_data->GetBackgroundMoveData());
  _quizSoundManager->PlayBGM();
  co_await NextFrame();
}

Routine QuizGameMgr::OnGameLoop() {
  co_await Until([this] { return IsEnd; });
  // A bank too short for every question ends the quiz early; the child has answered all it could ask, so it is won.
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
  co_await NextFrame();
}

Routine QuizGameMgr::OnGameEnding() {
  co_await Seconds(3);
  ShowEnding();
  co_await NextFrame();
}

}  // namespace TheTolvenzaCompany::Quiz
