#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/objects/template.h"
#include "engine/widgets/image.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::SpotDiff {

class SpotDiffData;

// Two pictures side by side, of which the right one has three things more. They can be touched on either.
class GameSpotDiff final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameSpotDiff> Instance;
  static constexpr int HeartCnt = 3;
  static constexpr float CorrectYGap = -85;
  static constexpr float IntroDelay = 1.35f;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  using BaseGameFramework::PlayEffect;
  bool CanTouch() const { return _canTouch; }

  engine::Template correctObj;
  engine::Ref<engine::Object> wrongObj, hintObj;

 private:
  static constexpr float TouchLock = 1;

  void SetDiff(const SpotDiffData& data);
  void ListenTo(const engine::Ref<engine::Object>& slot);
  void Correct(const engine::Ref<engine::Object>& slot);
  void Wrong();
  void Hint();
  engine::Routine CorTouch(engine::Ref<engine::Object> mark, float time, bool isCorrect);
  engine::Routine CorHint();

  engine::Ref<engine::Animator> _opening;
  // The right picture's slots. One that has been found has its mark as a child.
  std::vector<engine::Ref<engine::Image>> _lstDiffs;
  engine::Ref<engine::Object> _diffsRight, _diffsLeft;
  std::vector<engine::Ref<engine::Image>> _lstHeart;
  int _correctCnt = 0;
  bool _canTouch = false;
  engine::RoutineHandle _touchCor, _hintCor;
};

}  // namespace TheTolvenzaCompany::Game::SpotDiff
