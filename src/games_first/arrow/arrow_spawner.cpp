/*
 * Creates targets at a steady gap until the game's timer sets SpawnEnd, and gives each a letter
 * before its first move.
 */
#include "games_first/arrow/arrow_spawner.h"
#include "games_first/arrow/arrow_target_controller.h"
#include "games_first/arrow/game_shoot_arrow.h"

namespace TheTolvenzaCompany::Game::Arrow {

using namespace engine;

Routine Arrow_Spawner::CorSpawnTarget() {
  const auto game = GameShootArrow::Instance;
  while (!game->SpawnEnd()) {
    co_await Seconds(spawnGap);
    const auto target = Instantiate(game->ListTargetPrefab().at(Random::Range(0, 3)), Owner().Parent());
    // Takes just x from the spawner, as y is the lane set in the target's template.
    target->SetLocalPosition({Owner().LocalPosition().x, target->LocalPosition().y});
    target->Get<Arrow_TargetController>()->SetTarget(NextLetter());
  }
}

// Every third target carries the lesson's letter, and one in five of the rest.
int Arrow_Spawner::NextLetter() {
  const auto game = GameShootArrow::Instance;
  // The count runs 1, 2, 0, so the third, sixth and ninth targets are certain to match.
  spawnCnt = (spawnCnt + 1) % 3;
  return spawnCnt == 0 || Random::Between(0, 100) <= 20 ? game->TargetIndex() : Random::Pick(game->ListPossible());
}

}  // namespace TheTolvenzaCompany::Game::Arrow
