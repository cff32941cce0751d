/*
 * Keeps the characters on offer and the two that were chosen. Awake fills the list, the selection
 * screen writes Player, and only then may the opponents be asked for, because that call erases by
 * Player's type.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_character.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

struct UnitQuizDataStorage final {
  const std::vector<UnitQuizCharacter>& CharacterList() const { return _uqCharacterList; }

  std::vector<UnitQuizCharacter> _uqCharacterList;
};

// Who may play, and who does.
class UnitQuizDataManager final : public engine::Component {
 public:
  // An index into this list matches the selection strip only until GetEnemyCandidates has erased
  // from it.
  const std::vector<UnitQuizCharacter>& GetPlayerCandidates() const { return _characterPrefabList; }
  // Takes the child's character out of the list for good.
  const std::vector<UnitQuizCharacter>& GetEnemyCandidates() {
    std::erase_if(_characterPrefabList, [this](const auto& character) { return character.Type == Player.Type; });
    return _characterPrefabList;
  }

  UnitQuizDataStorage _dataStorage;
  UnitQuizCharacter Player;
  UnitQuizCharacter Enemy;

 private:
  void Awake() override { _characterPrefabList = _dataStorage.CharacterList(); }

  std::vector<UnitQuizCharacter> _characterPrefabList;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
