/*
 * Runs the fight as two independent streams of hits, one from right answers and one from a timer.
 * Each hit starts an attack animation and lowers the victim's health at once, while sound, effects
 * and health bar wait for the animation's events in IsAttackStart and IsAttackDone. The bar calls
 * SetCharacterDead when its last slide is over, and that ends the game.
 */
#include "activities/unit_quiz/unit_quiz_fight_game_manager.h"

#include "activities/unit_quiz/unit_quiz_animation_event_receiver.h"
#include "activities/unit_quiz/unit_quiz_fight_character.h"
#include "activities/unit_quiz/unit_quiz_game_manager.h"
#include "activities/unit_quiz/unit_quiz_health_bar_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::FightGame {

using namespace engine;

void UnitQuizFightGameManager::SetCharacter(const UnitQuizCharacter& player, const UnitQuizCharacter& enemy) {
  _playerCharacterType = player.Type;
  _enemyCharacterType = enemy.Type;
  // Both animators are empty until here, so this must run before the first attack.
  _playerAnimator = player.Create(&_player->Owner());
  _enemyAnimator = enemy.Create(&_enemy->Owner(), UnitQuizCharacter::Facing::Left);
  for (const auto& animator : {_playerAnimator, _enemyAnimator})
    animator->Owner().Add<RunGame::UnitQuizAnimationEventReceiver>();
}

void UnitQuizFightGameManager::PreparePlayGame() {
  _countDownObj->SetActive(false);
  _quizMaker->MakeQuiz();
  StartRoutine(StartAttackEnemyAI());
}

Routine UnitQuizFightGameManager::StartAttackEnemyAI() {
  while (true) {
    co_await Seconds(_enemyAttackTime);
    // Read after the wait, so a knock-out during those 12 seconds prevents the attack that was
    // due.
    if (_isFinishGame) co_return;
    EnemyAttack();
  }
}

void UnitQuizFightGameManager::RewardAnswer() {
  _playerAnimator->SetTrigger(Params::DoAttack);
  // Stays set until the attacker's animation ends and IsAttackDone clears it.
  _enemyAnimator->SetBool(Params::IsDizzy, true);
  _enemy->OnDamaged();
}

void UnitQuizFightGameManager::EnemyAttack() {
  _enemyAnimator->SetTrigger(Params::DoAttack);
  _playerAnimator->SetBool(Params::IsDizzy, true);
  _player->OnDamaged();
  ++_enemy_count;
}

void UnitQuizFightGameManager::UnitQuizAnimationEventReceiver_EndCorrectAnimationEvent() {
  // The first seven right answers each order a new question; the eighth just hides the panel and
  // leaves the end to the health bar.
  if (++_quiz_count >= _total_quiz_count) return _quizPanelMgr->IsActiveQuestionPanel(false);
  PrepareNextQuiz(0);
}

void UnitQuizFightGameManager::IsAttackStart(CharacterRole role) {
  const bool byPlayer = role == CharacterRole::Player;
  const CharacterType type = byPlayer ? _playerCharacterType : _enemyCharacterType;
  PlayAttackSound(type);
  // An enemy attack is counted before its animation starts, so the eighth reads 8 here. A right
  // answer is counted when its effect ends, so the eighth still reads 7, hence the `- 1`.
  if (byPlayer ? _quiz_count >= _total_quiz_count - 1 : _enemy_count >= _total_enemy_attack_count) {
    (byPlayer ? _fxPlayerFinalAttackEffect : _fxEnemyFinalAttackEffect)->Play();
  } else if (type == CharacterType::GFN || type == CharacterType::TURTLE) {
    (byPlayer ? _fxPlayerAttackEffect : _fxEnemyAttackEffect)->Play();
  }
}

void UnitQuizFightGameManager::IsAttackDone(CharacterRole role) {
  // The role names the attacker, so the bar and the dizzy flag belong to the other side.
  const auto bars = Owner().Get<UnitQuizHealthBarManager>();
  role == CharacterRole::Enemy ? bars->OnDamagePlayer() : bars->OnDamageEnemy();
  (role == CharacterRole::Enemy ? _playerAnimator : _enemyAnimator)->SetBool(Params::IsDizzy, false);
}

void UnitQuizFightGameManager::PlayAttackSound(CharacterType type) const {
  // Indexed by the value of CharacterType, so the order must follow that enum.
  constexpr Params::Name kByType[] = {Params::UQ_GUBBLEFIN, Params::UQ_BLOWFISH, Params::UQ_ANGLERFISH, Params::UQ_CRAB,
                                      Params::UQ_TURTLE};
  Play(kByType[static_cast<int>(type)]);
}

void UnitQuizFightGameManager::SetCharacterDead(CharacterRole role) {
  // When both eighth hits land together, the first bar to empty decides.
  if (std::exchange(_isFinishGame, true)) return;
  // Here the role names the loser. The result is stored before the out animation starts, because
  // PlayOutSound reads it.
  _isUserWin = role == CharacterRole::Enemy;
  (_isUserWin ? _playerAnimator : _enemyAnimator)->SetBool(Params::IsSelected, true);
  (_isUserWin ? _enemyAnimator : _playerAnimator)->SetBool(Params::IsOut, true);
  Play(Params::UQ_OUT);
  _quizPanelMgr->IsActiveQuestionPanel(false);
  // Releases the game manager's loop, which waits for this flag.
  UnitQuizGameManager::Instance->IsEnd = true;
}

}  // namespace TheTolvenzaCompany::UnitQuiz::FightGame
