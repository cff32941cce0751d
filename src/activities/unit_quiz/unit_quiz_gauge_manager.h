/*
 * Translates distances in the race into positions of two icons on a gauge.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_character.h"
#include "engine/drawing/sprite_renderer.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Shows how far both swimmers have come.
class UnitQuizGaugeManager final : public engine::Component {
 public:
  // In the icons' local x, with the start at 0.
  static constexpr float _maxGaugeRunningDistance = 9.7f;

  void SetCharacterIcon(CharacterType player, CharacterType enemy) const;
  // Must be above zero, as it is a divisor, and belongs before StartMoveGauge so the first slide
  // has the right scale.
  void SetRunningDistance(float distance) { _maxRunningDistance = distance; }
  void StartMoveGauge() { StartRoutine(MoveGauge()); }

  // By `CharacterType`.
  std::vector<engine::Sprite> _characterImg;
  engine::Ref<engine::SpriteRenderer> _playerSR, _enemySR;

 private:
  engine::Routine MoveGauge();
  void MoveIcon(engine::Object& icon, float distance) const;

  float _maxRunningDistance = 275;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
