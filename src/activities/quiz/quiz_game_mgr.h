#pragma once

#include "activities/quiz/background_movement.h"
#include "activities/quiz/quiz_maker.h"
#include "activities/quiz/quiz_sound_manager.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Quiz {

// `None` asks only words; `Alphabet` asks for a letter first.
enum class QuizGameType { None, Alphabet };

// Three questions of two pictures each, on a swim to the goal. Wrong answers do not keep the child from it.
class QuizGameMgr final : public Kestrowind::Dev::BaseGameFramework {
 public:
  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override { co_await engine::NextFrame(); }
  engine::Routine OnGameEnding() override;

  static inline engine::Ref<QuizGameMgr> Instance;

  QuizGameType _quizType = QuizGameType::None;
  engine::Ref<GFNE::Game::Quiz::QuizMaker> _quizMaker;
  engine::Ref<GFNE::Game::Quiz::BackgroundMovement> _quizBGMoveManager;
  engine::Ref<GFNE::Game::Quiz::QuizSoundManager> _quizSoundManager;
  bool IsEnd = false;

 private:
  // Assets are unloaded with their last handle.
  void OnDisable() override { _data.reset(); }

  std::shared_ptr<QuizContentData> _data;
};

}  // namespace TheTolvenzaCompany::Quiz
