/*
 * Moves the run game from screen to screen. The versus animation does two jobs: its middle event
 * puts the characters into the race while the versus canvas is still on, and its end event takes
 * that canvas away and starts the countdown. Both characters come from UnitQuizDataManager, so
 * they must be set there before SetVersusStep.
 */
#include "activities/unit_quiz/unit_quiz_rg_game_flow_manager.h"

#include "activities/unit_quiz/unit_quiz_data_manager.h"
#include "activities/unit_quiz/unit_quiz_rg_enemy_select_manager.h"
#include "activities/unit_quiz/unit_quiz_versus_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

// The comparison also turns off the other three screens, _playObject among them, so one call is
// enough to change screens.
void UnitQuizRGGameFlowManager::ShowOnly(const Ref<Object>& shown) const {
  for (const auto& screen : {_playerSelectCanvas, _enemySelectCanvas, _versusCanvas, _playObject})
    screen->SetActive(screen == shown);
}

void UnitQuizRGGameFlowManager::SetEnemySelectStep() {
  ChangeToEnemySelectCanvas();
  Owner().Get<UnitQuizRGEnemySelectManager>()->StartEnemySelect();
}

void UnitQuizRGGameFlowManager::SetVersusStep() {
  ChangeToVersusCanvas();
  PlayUnitQuizSound(*this, Params::UQ_02);
  const auto data = Owner().Get<UnitQuizDataManager>();
  Owner().Get<UnitQuizVersusManager>()->SetCharacters(data->Player, data->Enemy);
}

void UnitQuizRGGameFlowManager::PrepareToPlayObject() {
  // Not through ShowOnly, which would hide the versus canvas in the middle of its animation.
  _playObject->SetActive(true);
  const auto data = Owner().Get<UnitQuizDataManager>();
  Match()->SetCharacter(data->Player, data->Enemy);
}

void UnitQuizRGGameFlowManager::UnitQuizAnimationEventReceiver_EndVersusAnimationEvent() {
  PlayUnitQuizSound(*this, Params::UQ_TRANS);
  DoEndOfVersusCanvas();
}

void UnitQuizRGGameFlowManager::DoEndOfVersusCanvas() {
  _versusCanvas->SetActive(false);
  Match()->StartCountDown();
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
