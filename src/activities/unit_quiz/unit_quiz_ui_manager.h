/*
 * Keeps the button to the roulette hidden until it is asked for, and hides it again once it is
 * pressed.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_rg_game_flow_manager.h"
#include "engine/widgets/button.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// The button that leads from the selection to the roulette.
class UnitQuizUIManager final : public engine::Component {
 public:
  void ActivateEnemySelectBtn(bool active) const { _nextToEnemySelectBtn->Owner().SetActive(active); }

  engine::Ref<engine::Button> _nextToEnemySelectBtn;

 private:
  void Awake() override { ActivateEnemySelectBtn(false); }
  void Start() override { _nextToEnemySelectBtn->onClick.AddListener(this, &UnitQuizUIManager::GoOn); }
  void GoOn() {
    PlayUnitQuizSound(*this, Params::UQ_NEXT);
    // Hidden before the step begins, so that a second press can't start the roulette again.
    ActivateEnemySelectBtn(false);
    Owner().Get<UnitQuizRGGameFlowManager>()->SetEnemySelectStep();
  }
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
