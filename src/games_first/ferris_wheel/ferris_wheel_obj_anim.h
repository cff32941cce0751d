/*
 * Passes the timed calls of the clips on to GameFerrisWheel through its static Instance, so
 * InitGame must have set that before a clip reaches its first call.
 */
#pragma once

#include "games_first/ferris_wheel/ferris_wheel_sound_names.h"
#include "games_first/ferris_wheel/game_ferris_wheel.h"

namespace TheTolvenzaCompany::Game::FerrisWheel {

// Takes the fairground's animation events.
class FerrisWheelObjAnim final : public engine::Component {
 public:
  void PlayScaleAnim() { GameFerrisWheel::Instance->PlayBasketScaleAnim(); }
  void PlayPopupSound() {
    GameFerrisWheel::Instance->PlayEffect(FerrisWheelSoundNames::Letter);
    // The letter's voice follows the effect by half a second, as CorVoice waits first.
    GameFerrisWheel::Instance->PlayLetterSound();
  }
  void PlayHintSound() { GameFerrisWheel::Instance->PlayEffect(FerrisWheelSoundNames::User); }
  void PlayMoveSound() { GameFerrisWheel::Instance->PlayEffect(FerrisWheelSoundNames::Move); }
};

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
