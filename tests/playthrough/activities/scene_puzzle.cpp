/*
 * Turns over the cards of the scene puzzle pair by pair and checks that each pair, and nothing
 * else, colours one more animal. Turns are separated by waiting for canFlip, since the cards take
 * no touches while a pair is being judged.
 */
#include "games_first/scene_puzzle/game_scene_puzzle.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::scene_puzzle {
namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Game::ScenePuzzle;

void WaitForTurn(Child& child) {
  child.WaitUntil("the cards to take touches", [] { return GameScenePuzzle::Instance->canFlip; });
}

long Coloured() {
  return std::ranges::count_if(Find("img_ch_color")->GetAllInChildren<SpriteRenderer>(),
                               [](const auto& picture) { return picture->Enabled(); });
}

void TurnTwo(Child& child, const GameScenePuzzle::Card& first, const GameScenePuzzle::Card& second) {
  child.Tap(&first->Owner());
  // The same card tapped twice must not make a pair with itself, or the tap on the second card
  // would open a new turn.
  if (child.IsClumsy()) child.Tap(&first->Owner());
  child.Tap(&second->Owner());
  child.Wait(1.1);
  child.Shot("pair");
  WaitForTurn(child);
}

void PlayScenePuzzle(Child& child) {
  child.Wait(2);
  child.Shot("dealt");
  WaitForTurn(child);
  auto cards = FindAllOfType<ScenePuzzleCardCtrl>();
  // Cards of one type end up side by side, so 2 * pair and 2 * pair + 1 match, while 0 and 2 do
  // not.
  std::ranges::sort(cards, {}, [](const auto& card) { return card->cardType; });
  if (child.IsIdle()) {
    child.WaitToHear("puzzle_user", 10);
    child.Shot("hint");
  }
  if (child.IsClumsy()) TurnTwo(child, cards[0], cards[2]);
  for (int pair = 0; pair < 3; ++pair) {
    // Two pictures are coloured from the start, so the counts before the three pairs are 2, 3 and
    // 4. The clumsy child's unlike cards must leave the first at 2.
    child.Expect(Coloured() == 2 + pair, "only a pair colours an animal");
    TurnTwo(child, cards[2 * pair], cards[2 * pair + 1]);
  }
  child.Wait(1.5);
  child.Shot("party");
}

const ActivityWalk walk({.name = "scene-puzzle", .key = "scene_puzzle", .play = PlayScenePuzzle});

}  // namespace
}  // namespace playthrough::scene_puzzle
