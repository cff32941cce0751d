#pragma once

#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Game::Arrow {

// Sends targets in from its own place until the time is up.
class Arrow_Spawner final : public engine::Component {
 public:
  engine::Routine CorSpawnTarget();

  float spawnGap = 1;

 private:
  int NextLetter();

  int spawnCnt = 0;
};

}  // namespace TheTolvenzaCompany::Game::Arrow
