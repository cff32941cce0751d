#pragma once

#include "games_first/museum/game_museum.h"

namespace TheTolvenzaCompany::Game::Museum {

// Takes the events of the hint finger's animation.
class MuseumAnim final : public engine::Component {
 public:
  void PlayFingerSound() { GameMuseum::Instance->PlayFingerSound(); }
};

}  // namespace TheTolvenzaCompany::Game::Museum
