/*
 * Once a second, reads both distances from the race manager and slides each icon to its share of
 * the gauge.
 */
#include "activities/unit_quiz/unit_quiz_gauge_manager.h"

#include "activities/unit_quiz/unit_quiz_run_game_manager.h"
#include "engine/animation/tween.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

void UnitQuizGaugeManager::SetCharacterIcon(CharacterType player, CharacterType enemy) const {
  _playerSR->SetSprite(_characterImg.at(static_cast<size_t>(player)));
  _enemySR->SetSprite(_characterImg.at(static_cast<size_t>(enemy)));
}

Routine UnitQuizGaugeManager::MoveGauge() {
  const auto race = Owner().Get<UnitQuizRunGameManager>();
  while (true) {
    MoveIcon(_playerSR->Owner(), race->GetPlayerMoveDistance());
    MoveIcon(_enemySR->Owner(), race->GetEnemyMoveDistance());
    // Tested after the moves, so the leader's icon is still sent to the end.
    if (std::max(race->GetPlayerMoveDistance(), race->GetEnemyMoveDistance()) >= _maxRunningDistance) co_return;
    co_await Seconds(1);
  }
}

void UnitQuizGaugeManager::MoveIcon(Object& icon, float distance) const {
  // Of 275, a distance of 137.5 gives 4.85 of 9.7. The slide lasts as long as the wait between
  // readings.
  Tween::MoveLocalX(&icon, distance / _maxRunningDistance * _maxGaugeRunningDistance, 1);
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
