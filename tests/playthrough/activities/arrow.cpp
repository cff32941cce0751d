#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/widgets/text.h"
#include "games_first/arrow/arrow_target_controller.h"
#include "games_first/arrow/game_shoot_arrow.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::arrow {

using namespace engine;

namespace {

using namespace TheTolvenzaCompany::Game::Arrow;

void PlayArchery(Child& child) {
  const auto game = GameShootArrow::Instance;
  child.WaitToHear("g_25");
  child.Shot("tutorial");
  child.WaitFor("archer");
  if (child.IsIdle()) child.WaitToHear("arrow_user", 9);

  int hits = 0;
  for (; !game->IsGameEnd(); child.Wait(0.2)) {
    for (const auto& target : FindAllOfType<Arrow_TargetController>()) {
      if (!target || std::abs(target->Owner().Position().x) > 3 || !target->Owner().Get<BoxCollider>()->Enabled())
        continue;
      const bool right = target->TargetIdx() == game->TargetIndex();
      if (!right && !child.IsClumsy()) continue;
      child.Tap(Child::Thing(&target->Owner()));
      child.Wait(0.2);
      child.Shot("shot");
      hits += right;
    }
  }
  const std::string score = child.WaitFor("hits")->Get<Text>()->GetText();
  child.Expect(hits > 5 && score == Str(hits), Str("the score ", score, " counts the ", hits, " right targets"));
  child.Wait(1);
  child.Shot("score");
}

const ActivityWalk walk({.name = "arrow", .key = "arrow", .play = PlayArchery});

}  // namespace

}  // namespace playthrough::arrow
