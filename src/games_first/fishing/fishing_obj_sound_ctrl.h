/*
 * Lets a clip start a catch sound by number, which needs GameFishing::Instance to be set.
 */
#pragma once

#include "games_first/fishing/fishing_sound_names.h"
#include "games_first/fishing/game_fishing.h"

namespace TheTolvenzaCompany::Game::Fishing {

// Takes the swimmers' animation events.
class FishingObjSoundCtrl final : public engine::Component {
 public:
  // The octo's clip passes 0 and the puffer's 1; other numbers give Wrong3.
  void PlayWrongSound(int type) {
    using Names = FishingSoundNames;
    GameFishing::Instance->PlayEffect(type == 0 ? Names::Wrong1 : type == 1 ? Names::Wrong2 : Names::Wrong3);
  }
};

}  // namespace TheTolvenzaCompany::Game::Fishing
