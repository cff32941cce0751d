/*
 * Draws the quiz opponent by a roulette in which characters glide from place to place, step by
 * step. UnitQuizRGGameFlowManager shows the selection canvas and then calls StartEnemySelect on
 * the manager, which it looks up on its own object. UnitQuizEnemyData keeps the character of one
 * slot, and the glides run as routines.
 */
#pragma once

#include "activities/quiz/placement.h"
#include "activities/unit_quiz/unit_quiz_character.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// For each slot, the places between which it glides in one step of the roulette.
struct EnemyCharacterSelectMoveIndex final {
  std::vector<int> TargetIndexes;
  std::vector<int> NextTargetIndexes;
};

// One entry stands for one step; within it, the same index in both lists means the same slot.
struct UnitQuizEnemySelectMoveData final {
  std::vector<EnemyCharacterSelectMoveIndex> EnemySelMoveOrderDatas;
};

struct EnemyRunGameSelectData final {
  engine::Ref<engine::Animator> EnemyAnimator;
  bool NeedReverse;
};

// Who stands in a slot.
class UnitQuizEnemyData final : public engine::Component {
 public:
  void SetEnemyData(UnitQuizCharacter enemy) { _selectedEnemy = std::move(enemy); }
  // The reference points into this component, so a later SetEnemyData changes what it shows.
  const UnitQuizCharacter& GetSelectedEnemy() const { return _selectedEnemy; }

 private:
  UnitQuizCharacter _selectedEnemy;
};

// The roulette that draws the opponent.
class UnitQuizRGEnemySelectManager final : public engine::Component {
 public:
  void DetermineGameStep();
  void StartEnemySelect();

  engine::Ref<engine::Object> _enemyCharacterGroup;
  UnitQuizEnemySelectMoveData _moveData;
  std::vector<engine::Ref<engine::Object>> _fxSelectObj;

 private:
  static constexpr float _fMaxEnemyCharacterMoveSpeed = 0.55f;
  static constexpr int _minGameStep = 10, _maxGameStep = 14;

  void Awake() override;
  void AssignEnemyCandidate();
  engine::Routine StartEnemyCharacterMove();
  engine::Routine Glide(size_t step);
  void Land(size_t slot);

  std::vector<engine::Ref<engine::Object>> _enemyCharacters;
  std::vector<GFNE::Game::Quiz::Placement> _places;
  std::vector<EnemyRunGameSelectData> _enemyAnimatorList;
  int _gameStep = 0;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
