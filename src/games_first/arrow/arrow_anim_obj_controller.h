/*
 * Passes each animation event on to the running game, so that clips can name plain methods without
 * arguments. Instance must be set by then, which GameShootArrow does in Awake.
 */
#pragma once

#include "games_first/arrow/game_shoot_arrow.h"

namespace TheTolvenzaCompany::Game::Arrow {

// Takes the rig's animation events.
class Arrow_AnimObjController final : public engine::Component {
 public:
  void SetNextStep() { GameShootArrow::Instance->SetNextStep(); }
  void PlaySound_Out() { GameShootArrow::Instance->PlaySound_Out(); }
  void PlaySound_Countdown() { GameShootArrow::Instance->PlaySound_Countdown(); }
  void PlaySound_Countdown_Out() { GameShootArrow::Instance->PlaySound_Countdown_Out(); }
  void PlaySound_Shoot() { GameShootArrow::Instance->PlaySound_Shoot(); }
};

}  // namespace TheTolvenzaCompany::Game::Arrow
