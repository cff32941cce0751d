/*
 * Slides a health bar to where its hit count puts it, then reports an empty one.
 */
#include "activities/unit_quiz/unit_quiz_health_bar_manager.h"

#include "engine/animation/tween.h"

namespace TheTolvenzaCompany::UnitQuiz::FightGame {

using namespace engine;

void UnitQuizHealthBarManager::Drain(const Ref<Object>& bar, int hits, CharacterRole role) {
  // Reckoned from the total, so overlapping slides lose nothing: three hits give 2.175.
  const float damage = std::min(static_cast<float>(hits) * _onDamageValue, _deadHealthValue);
  Tween::MoveLocalX(bar, role == CharacterRole::Player ? damage : -damage, 1).OnComplete([this, hits, role] {
    if (hits >= _maxDamageCount) Owner().Get<UnitQuizFightGameManager>()->SetCharacterDead(role);
  });
}

}  // namespace TheTolvenzaCompany::UnitQuiz::FightGame
