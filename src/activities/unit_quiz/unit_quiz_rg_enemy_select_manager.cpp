/*
 * Chooses the opponent with a moving row of characters. Awake records the places and draws a
 * random step count; StartEnemySelect, which has to wait until the player has chosen, fills the
 * slots and starts the movement. The slot it lands on becomes Enemy, and a second later the flow
 * manager goes on to the versus step.
 */
#include "activities/unit_quiz/unit_quiz_rg_enemy_select_manager.h"

#include "activities/unit_quiz/unit_quiz_data_manager.h"
#include "activities/unit_quiz/unit_quiz_rg_game_flow_manager.h"
#include "engine/core/random.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

void UnitQuizRGEnemySelectManager::Awake() {
  for (const auto& effect : _fxSelectObj) effect->SetActive(false);
  _enemyCharacters = _enemyCharacterGroup->Children();
  // Recorded before anything moves, as each glide runs between these places.
  _places = GFNE::Game::Quiz::Placement::OfEach(_enemyCharacters);
  DetermineGameStep();
}

void UnitQuizRGEnemySelectManager::DetermineGameStep() { _gameStep = Random::Range(_minGameStep, _maxGameStep); }

void UnitQuizRGEnemySelectManager::StartEnemySelect() {
  AssignEnemyCandidate();
  StartRoutine(StartEnemyCharacterMove());
}

void UnitQuizRGEnemySelectManager::AssignEnemyCandidate() {
  for (const UnitQuizCharacter& candidate : Owner().Get<UnitQuizDataManager>()->GetEnemyCandidates()) {
    // The animator list grows with each candidate, so its size is the next free slot. The movement
    // later visits every child of the group, so each needs a candidate.
    const Ref<Object> slot = _enemyCharacters.at(_enemyAnimatorList.size());
    slot->Get<UnitQuizEnemyData>()->SetEnemyData(candidate);
    _enemyAnimatorList.push_back({candidate.Present(slot, UnitQuizCharacter::Facing::Left), candidate.NeedReverse});
  }
}

Routine UnitQuizRGEnemySelectManager::StartEnemyCharacterMove() {
  PlayUnitQuizSound(*this, Params::UQ_OPPONENT);
  const size_t slots = _enemyCharacters.size(), steps = _gameStep + 2;
  for (size_t step = 0; step < steps; ++step) {
    if (step > 0) co_await EndOfFrame();
    co_await Glide(step % slots);
  }
  // With four slots and a _gameStep of 5 there are seven glides, the last for slot 2. Slot 3 would
  // be next, and the landing is two turns beyond it: (7 + 2) % 4 is slot 1.
  Land((steps + 2) % slots);
  co_await Seconds(1);
  Owner().Get<UnitQuizRGGameFlowManager>()->SetVersusStep();
}

// The slot whose turn it is goes to the end of the row unseen.
Routine UnitQuizRGEnemySelectManager::Glide(size_t step) {
  // The table needs one entry for each slot, and each entry a start and a target place for every
  // slot.
  const EnemyCharacterSelectMoveIndex& move = _moveData.EnemySelMoveOrderDatas.at(step);
  const Ref<Object> leaver = _enemyCharacters[step];
  leaver->SetActive(false);
  // A speed of 1 takes about ten passes. It must be above zero, or the loop would not end.
  for (float progress = 0; progress < 1; progress += _fMaxEnemyCharacterMoveSpeed * 0.1f) {
    for (size_t i = 0; i < _enemyCharacters.size(); ++i) {
      _places.at(move.TargetIndexes.at(i))
          .Towards(_places.at(move.NextTargetIndexes.at(i)), progress)
          .ApplyTo(*_enemyCharacters[i]);
    }
    // Has to follow the loop above, which has just placed the hidden slot along with the rest.
    _places.back().ApplyTo(*leaver);
    co_await GFNE::Game::Quiz::AfterStep();
  }
  leaver->SetActive(true);
  const EnemyRunGameSelectData& returned = _enemyAnimatorList[step];
  if (returned.NeedReverse) returned.EnemyAnimator->SetBool(Params::IsReverse, true);
}

void UnitQuizRGEnemySelectManager::Land(size_t slot) {
  _enemyAnimatorList[slot].EnemyAnimator->SetBool(Params::IsSelected, true);
  PlayUnitQuizSound(*this, Params::UQ_PICK);
  _fxSelectObj[slot]->SetActive(true);
  Owner().Get<UnitQuizDataManager>()->Enemy = _enemyCharacters[slot]->Get<UnitQuizEnemyData>()->GetSelectedEnemy();
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
