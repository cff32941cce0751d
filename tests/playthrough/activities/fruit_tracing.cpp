/*
 * Plays the fruit game: the tutorial with the apple first, then for each fruit a tap to catch it,
 * a trace along its lines and a wait until the board is gone. The short walk cuts two fruits; the
 * long one repeats all nine for ten minutes and watches that the number of objects does not grow.
 * Idle children wait for the hand and clumsy ones slip off each line before tracing it properly.
 */
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/physics/physics.h"
#include "games_second/fruit_tracing/game_tracing_habit.h"
#include "games_second/fruit_tracing/tracing_object_controller.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::fruit_tracing {
namespace {

using namespace engine;

const std::string kFruits[] = {"Apple", "Carrot",   "Cucumber", "Kiwi",     "Lemon",
                               "Mango", "Mushroom", "Orange",   "Pineapple"};

// Whether the fruit is well on the screen, with no other in front of it.
bool InReach(const Child::Thing& fruit) {
  const Vec2 at = fruit->Position().Xy();
  // The points 0.4 below, at and 0.4 above the centre must all hit this fruit first, which leaves
  // a margin for a fruit that moves before the tap lands.
  return std::abs(at.y) < 4.5f && std::ranges::all_of(std::array{-0.4f, 0.f, 0.4f}, [&](float lead) {
           const auto front = Physics::OverlapPoint(at + Vec2{0, lead});
           return front && &front->Owner() == &*fruit;
         });
}

void WaitForTutorial(Child& child) {
  child.Wait(2.5);
  child.Shot("intro");
  child.WaitUntil("the tutorial", [] { return GameTracingHabit::Instance->isTutorial; });
  const Child::Thing apple = Find("fruits/Apple");
  const Vec3 resting = apple->Position();
  child.Wait(child.IsIdle() ? 8 : 0.5);
  child.Expect(apple->Position() == resting && Child::Sees(apple->FindBelow("hand")), "the apple waits under the hand");
  child.Shot("tutorial");
  if (!child.IsClumsy()) return;
  // Fruits that are covered or near the edge are skipped, since a tap there might hit something
  // else and prove nothing.
  for (const Child::Thing& fruit : Find("fruits")->Children()) {
    if (fruit != apple && InReach(fruit)) child.Tap(fruit);
  }
  child.Expect(GameTracingHabit::Instance->isTutorial, "only the apple ends the tutorial");
}

// Leaves the line at a right angle, then drags on over the start and the target without lifting
// the finger. The handle must ignore that second part, so the line is still untraced for TraceLine
// afterwards.
void SlipOffTheLine(Child& child, const TracingLineController& line) {
  const Vec3 start = line.handle->Position(), along = (line.target->Position() - start).Normalized();
  const int before = child.TimesHeard("tracing_fruit_out");
  child.Press(line.handle);
  // Turns the direction by a quarter: a line running right, (1, 0), gives (0, -1), so the finger
  // ends five units below the start.
  child.MoveTo(Child::OnScreen(start + Vec3{along.y, -along.x} * 5));
  const Vec3 left = line.handle->Position();
  child.MoveTo(Child::OnScreen(start));
  child.MoveTo(Child::OnScreen(line.target->Position()));
  child.Release();
  child.Expect(child.TimesHeard("tracing_fruit_out") == before + 1 && line.handle->Position() == left,
               "a knife that was lost says so once, and stays until it is touched again");
}

void TraceLine(Child& child, const Child::Thing& lineObject, const std::string& fruit) {
  const auto line = lineObject->Get<TracingLineController>();
  // A line can be active while its animation still runs, and the handle is not pressed before that
  // has ended.
  child.WaitUntil("the next line", [&] { return lineObject->ActiveSelf() && !line->lineAnim->Enabled(); });
  if (child.IsIdle()) {
    child.WaitUntil(
        "the hand to show the way", [&] { return line->target->Find("finger")->GetPose().alpha > 0.9f; }, 5);
    child.Shot("hint");
  }
  if (child.IsClumsy()) SlipOffTheLine(child, *line);
  // The points are in the line object's own space, hence ToWorld below. They are copied so that
  // the path stays the same while the line is being traced.
  const std::vector<Vec2> way = lineObject->FindBelow("lane")->Get<LineRenderer>()->points;
  child.Press(line->handle);
  child.Wait(0.3);
  child.Expect(line->lineCollider->ChildCount() < 12, "a resting finger piles up no ink");
  // The whole trace takes about two seconds however many points there are: with 40 points each
  // move lasts 0.05 seconds.
  for (const Vec2 point : way) child.MoveTo(Child::OnScreen(lineObject->ToWorld(point)), 2.0 / way.size());
  child.Shot("traced " + fruit);
  child.Release();
  child.WaitUntil(
      "the line to be finished", [&] { return !line->target->ActiveSelf(); }, 1);
}

void CutFruit(Child& child, const std::string& name) {
  const Child::Thing fruit = Find("fruits/" + name);
  // Two minutes allow for a fruit that comes round late or is hidden behind others at first.
  child.WaitUntil(
      "the fruit to come by", [&] { return InReach(fruit); }, 120);
  if (name != "Apple") child.Shot("falling");
  child.Tap(fruit);
  // The handle is kept to the end of the cut, because its turning empty is the sign that the board
  // has been cleared.
  const auto tracing = child.WaitFor<TracingObjectController>(2);
  for (const Child::Thing& line : tracing->listTracingLines) TraceLine(child, line, name);
  child.WaitToHear("cut fruits_" + ToLower(name), 6);
  child.Wait(0.5);
  child.Shot("cut " + name);
  child.WaitUntil(
      "the board to be cleared", [&] { return !tracing; }, 4);
}

void PlayFruitTracing(Child& child) {
  WaitForTutorial(child);
  CutFruit(child, "Apple");
  CutFruit(child, "Carrot");
}

// Counts the objects with all their descendants: a root with two childless children gives 3, an
// empty list 0.
int CountObjects(const std::vector<Child::Thing>& objects) {
  int count = 0;
  for (const Child::Thing& object : objects) count += 1 + CountObjects(object->Children());
  return count;
}

int CutEveryFruit(Child& child) {
  for (const std::string& fruit : kFruits) CutFruit(child, fruit);
  return CountObjects(RootObjects());
}

void PlayForTenMinutes(Child& child) {
  OpenInLibrary(child, "fruit-tracing");
  WaitForTutorial(child);
  // The time is only looked at between rounds, so a round that has begun is finished even when it
  // runs past the ten minutes.
  const double end = Time::Now() + 600;
  // The first full round sets the limit, so whatever the game creates once and keeps is already in
  // it.
  const int objects = CutEveryFruit(child);
  while (Time::Now() < end) child.Expect(CutEveryFruit(child) <= objects, "the number of objects does not grow");
  child.Expect(!Find("Replay"), "the game has no end");
}

const ActivityWalk walk({.name = "fruit-tracing",
                         .key = "fruit_tracing",
                         .play = PlayFruitTracing,
                         .ends = false,
                         .more = {PlayForTenMinutes}});

}  // namespace
}  // namespace playthrough::fruit_tracing
