/*
 * Holds the state of the fight and the calls through which its helpers report back. The base class
 * asks and judges the questions, the corners pass on animation events, and the health bars tell
 * when one is empty.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_match.h"
#include "engine/drawing/particle_system.h"

namespace TheTolvenzaCompany::UnitQuiz::FightGame {

using RunGame::CharacterType;
using RunGame::Params;
using RunGame::UnitQuizCharacter;

// Declared without its header, because that header includes this one.
class UnitQuizFightCharacter;

// Names a side: the attacker in the attack events, the loser in SetCharacterDead.
enum class CharacterRole { Player, Enemy };

// The fight: a right answer lands a hit, the opponent lands one by the clock, and eight hits end it.
class UnitQuizFightGameManager final : public RunGame::UnitQuizMatch {
 public:
  void SetCharacter(const UnitQuizCharacter& player, const UnitQuizCharacter& enemy) override;
  void PreparePlayGame() override;
  void UnitQuizAnimationEventReceiver_EndCorrectAnimationEvent() override;

  void EnemyAttack();
  void IsAttackStart(CharacterRole role);
  void IsAttackDone(CharacterRole role);
  void PlayAttackSound(CharacterType type) const;
  void ShowDizzyAnimationStar() const { Play(Params::UQ_DIZZY); }
  // Meaningful only once SetCharacterDead has stored the result.
  void PlayOutSound() const { Play(_isUserWin ? Params::UQ_04 : Params::UQ_05); }
  void SetPlayerCharacterSad() const { _playerAnimator->SetBool(Params::IsSad, true); }
  void SetEnemyCharacterSad() const { _enemyAnimator->SetBool(Params::IsSad, true); }
  void SetCharacterDead(CharacterRole role);

  engine::Ref<UnitQuizFightCharacter> _player, _enemy;
  engine::Ref<engine::ParticleSystem> _fxPlayerAttackEffect, _fxEnemyAttackEffect;
  engine::Ref<engine::ParticleSystem> _fxPlayerFinalAttackEffect, _fxEnemyFinalAttackEffect;

 private:
  // Both totals must agree with the health bar's count of eight, or the final effect would not
  // fall on the hit that knocks out.
  static constexpr int _total_quiz_count = 8;
  static constexpr int _total_enemy_attack_count = 8;
  static constexpr float _enemyAttackTime = 12;

  // Turns true at the knock-out, not at the eighth right answer.
  bool AreQuestionsOver() const override { return _isFinishGame; }
  void RewardAnswer() override;
  engine::Routine StartAttackEnemyAI();

  CharacterType _playerCharacterType = CharacterType::GFN, _enemyCharacterType = CharacterType::GFN;
  // Right answers whose effect has ended, and attacks that the opponent has begun.
  int _quiz_count = 0, _enemy_count = 0;
  bool _isUserWin = false;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::FightGame
