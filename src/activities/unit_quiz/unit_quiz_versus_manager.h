/*
 * Sets the two chosen characters on the versus screen. UnitQuizRGGameFlowManager calls
 * SetCharacters once that screen is shown, with the pair from UnitQuizDataManager.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_character.h"
#include "activities/unit_quiz/unit_quiz_sound_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Puts the pair on the versus screen, face to face.
class UnitQuizVersusManager final : public engine::Component {
 public:
  void SetCharacters(const UnitQuizCharacter& player, const UnitQuizCharacter& enemy) const {
    PlayUnitQuizSound(*this, Params::UQ_VS);
    player.Present(_lCHPosTransform)->Owner().SetLocalScale(_characterScale);
    // Only the right-hand one is given a facing; the player keeps the default.
    enemy.Present(_rCHPosTransform, UnitQuizCharacter::Facing::Left)->Owner().SetLocalScale(_characterScale);
  }

  engine::Ref<engine::Object> _lCHPosTransform, _rCHPosTransform;
  engine::Vec3 _characterScale{1, 1, 1};
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
