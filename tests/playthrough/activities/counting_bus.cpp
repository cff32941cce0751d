/*
 * Plays four stops of the counting bus, letting passengers on by dragging and off by tapping until
 * the game accepts the number. Each move goes through ChangeCount, which checks that it changed
 * the count by exactly one.
 */
#include "games_second/counting_bus/counting_bus_controller.h"
#include "games_second/counting_bus/counting_outside_group_controller.h"
#include "games_second/counting_bus/game_counting.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::counting_bus {
namespace {

using namespace engine;

Child::Thing FirstInQueue() { return GameCounting::Instance->outsideGroup->passengerPos[0]->Child(0); }

// Lets one passenger on or off.
void ChangeCount(Child& child, int by) {
  const auto bus = GameCounting::Instance->bus;
  const int before = bus->GetCount();
  if (by > 0) {
    child.Drag(FirstInQueue(), Child::OnScreen({0, 2}));
  } else {
    // Taps the first rider that is shown, so somebody must be on the bus when one is to get off.
    child.Tap(*std::ranges::find_if(bus->insidePassengers, [](const auto& rider) { return rider->ActiveSelf(); }));
  }
  child.Wait(0.2);
  child.Expect(bus->GetCount() == before + by, "one passenger gets on or off");
}

void PlayCountingBus(Child& child) {
  const auto game = GameCounting::Instance;
  for (int stop = 0; stop < 4; ++stop) {
    child.WaitUntil("the stop", [&] { return game->canTouch; });
    child.Shot("stop-" + std::to_string(stop));
    if (child.IsClumsy() && stop == 0) {
      child.Drag(FirstInQueue(), Child::OnScreen({4, -5}));
      child.Expect(game->bus->GetCount() == 4, "a passenger dropped on the pavement stays outside");
      // Moves the count from 4 to 3 whatever the stop asks for, and the loop below has to make up
      // for it.
      ChangeCount(child, -1);
    }
    // The game must stop taking touches once the number is right: at an equal count the choice
    // below would fall on -1 and let a passenger off.
    while (game->canTouch) {
      ChangeCount(child, game->quizNumber > game->bus->GetCount() ? 1 : -1);
      if (child.IsIdle() && game->canTouch && game->bus->GetCount() == 5) {
        child.WaitUntil(
            "the tip", [] { return Find("tutorial") || Find("tip"); }, 9);
      }
    }
  }
  // The last stop must therefore have asked for 0.
  child.Expect(game->isGameEnd && game->bus->GetCount() == 0, "the bus arrives empty");
  child.Wait(1.2);
  child.Shot("arrived");
}

const ActivityWalk walk({.name = "counting-bus", .key = "counting_bus", .play = PlayCountingBus});

}  // namespace
}  // namespace playthrough::counting_bus
