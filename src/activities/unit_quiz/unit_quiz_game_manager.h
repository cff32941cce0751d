#pragma once

#include "activities/unit_quiz/unit_quiz_content_data.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::UnitQuiz {

enum class UnitQuizTheme { RUN, FIGHT };

// The match that closes a unit. Won or lost, it gives its star.
class UnitQuizGameManager final : public Kestrowind::Dev::BaseGameFramework {
 public:
  void InitGame() override;
  engine::Routine OnGameIntro() override { co_await engine::NextFrame(); }
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override { co_await engine::NextFrame(); }
  engine::Routine OnGameEnding() override;
  void ShowEnding() override;

  static inline engine::Ref<UnitQuizGameManager> Instance;

  UnitQuizTheme _unitquizTheme = UnitQuizTheme::RUN;
  // Set where the match ends far from the scene's own camera.
  engine::Ref<engine::Camera> _tracingCam;
  bool IsEnd = false;

 private:
  std::shared_ptr<UnitQuizContentData> _data;
};

}  // namespace TheTolvenzaCompany::UnitQuiz
