#pragma once

#include "activities/unit_quiz/unit_quiz_fight_game_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::FightGame {

// Slides each bar an eighth out of its frame for a hit, and calls the knock-out when it is gone.
class UnitQuizHealthBarManager final : public engine::Component {
 public:
  static constexpr float _deadHealthValue = 5.8f;

  void OnDamagePlayer() { Drain(_playerHealthBar, ++_playerDamageCount, CharacterRole::Player); }
  void OnDamageEnemy() { Drain(_enemyHealthBar, ++_enemyDamageCount, CharacterRole::Enemy); }

  engine::Ref<engine::Object> _playerHealthBar, _enemyHealthBar;

 private:
  static constexpr float _onDamageValue = 0.725f;
  static constexpr int _maxDamageCount = 8;

  void Drain(const engine::Ref<engine::Object>& bar, int hits, CharacterRole role);

  int _playerDamageCount = 0, _enemyDamageCount = 0;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::FightGame
