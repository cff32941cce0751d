/*
 * Tracks one fighter's health and passes animation events on to the fight manager, adding its role
 * where the manager must tell the sides apart.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_fight_game_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::FightGame {

// A fighter's corner: counts the hits, and reports the animation events of the character that stands in it.
class UnitQuizFightCharacter final : public engine::Component {
 public:
  void OnDamaged() {
    _health = std::max(0, _health - 1);
    // From 8, the first three hits leave 7, 6 and 5 and return here. The fourth leaves 4, no
    // longer above half, and `exchange` lets the sad pose be set just once.
    if (_health > _initHealth / 2 || std::exchange(_isSad, true)) return;
    _role == CharacterRole::Enemy ? _fightGameManager->SetEnemyCharacterSad()
                                  : _fightGameManager->SetPlayerCharacterSad();
  }
  int GetCurrentHealth() const { return _health; }

  void AttackAnimationStart() const { _fightGameManager->IsAttackStart(_role); }
  void AttackAnimationEnd() const { _fightGameManager->IsAttackDone(_role); }
  void DizzyStarAnimationStart() const { _fightGameManager->ShowDizzyAnimationStar(); }
  void OutAnimationStart() const { _fightGameManager->PlayOutSound(); }

  CharacterRole _role = CharacterRole::Player;
  engine::Ref<UnitQuizFightGameManager> _fightGameManager;

 private:
  static constexpr int _initHealth = 8;

  // Drives the sad pose only; the knock-out comes from the health bar's own count.
  int _health = _initHealth;
  bool _isSad = false;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::FightGame
