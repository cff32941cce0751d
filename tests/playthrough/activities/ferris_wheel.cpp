/*
 * Seats four riders on the wheel by dragging each to the basket whose picture matches the wish
 * shown. A clumsy child tries a wrong basket before each right one, and at the end the riders are
 * counted by name.
 */
#include <set>

#include "games_first/ferris_wheel/game_ferris_wheel.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::ferris_wheel {

using namespace engine;

namespace {

using TheTolvenzaCompany::Game::FerrisWheel::FerrisWheelChCtrl;

std::string Shown(const Child::Thing& picture) { return picture->Get<SpriteRenderer>()->GetSprite().Name(); }

Child::Thing Basket(bool right) {
  for (const auto& basket : Find("wheel")->Children()) {
    const auto picture = basket->FindBelow("picture");
    // A basket's picture may have a longer name than the wish, so the beginning decides. Comparing
    // with the flag lets one loop find either a matching basket or one that does not match.
    if (picture && Shown(picture).starts_with(Shown(Find("wish"))) == right) return basket;
  }
  throw WalkFailure("there is no such basket");
}

void SeatRider(Child& child, bool right) {
  child.WaitFor("wish");
  child.Wait(0.5);
  child.Shot("turn");
  const Child::Thing basket = Basket(right);
  const int before = basket->Child(0)->ChildCount();
  child.Drag(&FindOfType<FerrisWheelChCtrl>()->Owner(), Child::Where(basket));
  child.Wait(0.3);
  // The flag adds 1 for the right basket and 0 for a wrong one, which must leave the number as it
  // was.
  child.Expect(basket->Child(0)->ChildCount() == before + right, "only the right basket seats the rider");
}

void PlayFerrisWheel(Child& child) {
  if (child.IsIdle()) {
    child.WaitToHear("wheel_user", 16);
    child.Wait(1.5);
    child.Shot("hint");
    child.Expect(Distance(Find("pointer")->Position(), Basket(true)->Position()) < 1, "the finger shows the basket");
  }
  for (int turn = 0; turn < 4; ++turn) {
    if (child.IsClumsy()) SeatRider(child, false);
    SeatRider(child, true);
  }
  std::set<std::string> riders;
  for (const auto& basket : Find("wheel")->Children()) {
    // An empty seat already has one child, so a rider is the second. The set counts a name once,
    // even if it sits in two baskets.
    if (basket->Child(0)->ChildCount() > 1) riders.insert(basket->Child(0)->Child(1)->Name());
  }
  child.Expect(riders.size() == 4, "four different riders are seated");
  child.Wait(5);
  child.Shot("ride");
}

const ActivityWalk walk({.name = "ferris-wheel", .key = "ferris_wheel", .play = PlayFerrisWheel});

}  // namespace

}  // namespace playthrough::ferris_wheel
