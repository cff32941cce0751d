/*
 * Leads the character through the maze by computing a path over the trail's dots and dragging
 * along it, first to the Correct items and last to the goal. The flag touchBan ties the steps
 * together: a trip starts once it is down, and its going up means that the character has touched
 * something. A clumsy child first pulls against a wall and runs into the turtle.
 */
#include <deque>

#include "games_first/maze/game_maze.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::maze {
namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Game::Maze;
using ItemType = MazeItemCtrl::ItemType;

// The shortest way, in world points, along the places where the trail's dots lie.
std::vector<Vec3> WayBetween(Vec3 from, Vec3 to) {
  // Dots no further apart than this count as joined, so the value has to be wider than the gap
  // between neighbours in a corridor and narrower than the gap across a wall.
  constexpr float kNeighbour = 1.3f;
  std::vector<Ref<Object>> unseen = Find("trail")->Children();
  // The character may stand beside the dots, so the search starts at the nearest one. The trail
  // must have at least one dot, as there is no minimum of nothing.
  const auto nearest = std::ranges::min(unseen, {}, [&](const auto& dot) { return Distance(dot->Position(), from); });
  // A breadth-first search: shorter ways leave the queue before longer ones, so the first to
  // arrive has the fewest dots.
  for (std::deque<std::vector<Vec3>> ways{{nearest->Position()}}; !ways.empty(); ways.pop_front()) {
    const std::vector<Vec3> way = ways.front();
    if (Distance(way.back(), to) < 0.1f) return way;
    // A dot is removed as soon as a way reaches it. No dot is visited twice, and the search ends
    // even when the corridors form a loop.
    std::erase_if(unseen, [&](const auto& dot) {
      if (Distance(dot->Position(), way.back()) > kNeighbour) return false;
      ways.emplace_back(way).push_back(dot->Position());
      return true;
    });
  }
  throw WalkFailure("the maze has no way there");
}

std::vector<Ref<MazeItemCtrl>> ItemsOf(ItemType type) {
  auto items = FindAllOfType<MazeItemCtrl>();
  std::erase_if(items, [type](const auto& item) { return item->type != type; });
  return items;
}

void WaitForTurn(Child& child) {
  child.WaitUntil("the maze to take touches", [] { return !GameMaze::Instance->touchBan; });
}

// Leads the character towards the item until it runs into something.
void SwimTowards(Child& child, const Ref<MazeItemCtrl>& item) {
  WaitForTurn(child);
  const Child::Thing player = Find("player");
  child.Press(player);
  for (const Vec3 point : WayBetween(player->Position(), item->Owner().Position())) {
    child.MoveTo(Child::OnScreen(point), 0.2);
    // Once something has been touched the rest of the path is pointless; the wait below covers a
    // contact that comes just after the last point.
    if (GameMaze::Instance->touchBan) break;
  }
  child.WaitUntil(
      "a contact", [] { return GameMaze::Instance->touchBan; }, 2);
  child.Release();
}

void PullAgainstTheWalls(Child& child) {
  const Child::Thing player = Find("player");
  const Vec3 start = player->Position();
  // No start has a corridor above it.
  child.Drag(player, Child::OnScreen(start + Vec3{0, 5}), 0.1);
  child.Drag(player, Child::OnScreen(start + Vec3{0, 5}), 1);
  child.Expect(Distance(player->Position(), start) < 0.5f, "the wall holds the character");
}

void BumpIntoTheTurtle(Child& child) {
  // A trip ends at any contact, perhaps with another item on the way, so trips are repeated until
  // the sound for the turtle is heard.
  const int before = child.TimesHeard("maze_wrong");
  while (child.TimesHeard("maze_wrong") == before) SwimTowards(child, ItemsOf(ItemType::Turtle).at(0));
  child.Wait(0.6);
  child.Shot("bump");
}

void PlayMaze(Child& child) {
  child.Wait(1);
  child.Shot("start");
  ReadWordPopup(child);
  child.Wait(2);
  child.Shot("instruction");
  WaitForTurn(child);
  if (child.IsIdle()) {
    child.WaitToHear("maze_user", 9);
    child.Shot("hint");
  }
  if (child.IsClumsy()) {
    PullAgainstTheWalls(child);
    BumpIntoTheTurtle(child);
  }

  // The items are looked up again for each trip, and the loop relies on a touched one no longer
  // being found.
  while (!ItemsOf(ItemType::Correct).empty()) {
    SwimTowards(child, ItemsOf(ItemType::Correct).front());
    child.Wait(1.5);
    child.Shot("clam");
  }
  SwimTowards(child, ItemsOf(ItemType::Goal).at(0));
  child.Wait(1);
  child.Shot("goal");
}

const ActivityWalk walk({.name = "maze", .key = "maze", .play = PlayMaze});

}  // namespace
}  // namespace playthrough::maze
