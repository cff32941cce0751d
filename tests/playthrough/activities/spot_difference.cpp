/*
 * Plays the picture game in three passes, one for each difference, by touches alone. Each pass
 * waits until the game takes touches, reads afresh which slots are still unmarked, taps one of
 * them and checks that the mark appears on both pictures. Nothing is remembered between passes:
 * the marks in the scene decide what is left.
 */
#include "games_first/spot_difference/game_spot_diff.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::spot_difference {
namespace {

using namespace engine;
using TheTolvenzaCompany::Game::SpotDiff::GameSpotDiff;

void WaitToLook(Child& child) {
  child.WaitUntil("the pictures to take touches", [] { return GameSpotDiff::Instance->CanTouch(); });
}

std::vector<Child::Thing> Unfound() {
  auto slots = Find("diffs_right")->Children();
  std::erase_if(slots, [](const auto& slot) { return !Child::Sees(slot) || slot->ChildCount() > 0; });
  return slots;
}

void TouchTheSky(Child& child) {
  // Kept from before the wrong touch, so that a tap on a real difference during the cross can be
  // shown to change nothing.
  const auto before = Unfound();
  const Vec3 sky = Find("left")->Position() + Vec3{0, 3};
  child.Tap(Child::OnScreen(sky));
  child.Expect(Child::Sees("marks/wrong") && Distance(Find("marks/wrong")->Position(), sky) < 0.1f, "a cross is there");
  child.Shot("wrong");
  child.Tap(before.front());
  child.Expect(Unfound().size() == before.size(), "a touch is not taken while the cross shows");
  WaitToLook(child);
  child.Expect(!Child::Sees("marks/wrong"), "the cross goes");
}

Child::Thing FollowTheFinger(Child& child) {
  const Vec3 finger = child.WaitFor("marks/hint", 9)->Position();
  child.Shot("hint");
  for (const auto& slot : Unfound()) {
    if (Distance(slot->Position(), finger) < 1.2f) return slot;
  }
  throw WalkFailure("the hint points at nothing new");
}

void PlaySpotDifference(Child& child) {
  child.Wait(6);
  child.Shot("countdown");
  for (size_t left = 3; left > 0; --left) {
    WaitToLook(child);
    child.Shot("pictures");
    child.Expect(Unfound().size() == left, "three differences, less those found");
    if (child.IsClumsy()) TouchTheSky(child);
    const Child::Thing slot = child.IsIdle() ? FollowTheFinger(child) : Unfound().front();
    // Twins share a sibling index under `diffs_left` and `diffs_right`, so both lists must keep
    // the same order.
    const Child::Thing twin = Find("diffs_left")->Child(slot->SiblingIndex());
    // The second one is touched where the left picture lacks it.
    child.Tap(Child::OnScreen((left == 2 ? twin : slot)->Position()));
    child.Expect(slot->ChildCount() == 1 && twin->ChildCount() == 1, "the find is marked on both pictures");
    child.WaitToHear("spot_heart", 2);
    if (left == 2) child.Shot("found");
    if (child.IsClumsy() && left > 1) {
      child.Tap(slot);
      // A tap judged as wrong would bring the cross and stop touches, so `CanTouch` staying true
      // shows that the tap was ignored.
      child.Expect(GameSpotDiff::Instance->CanTouch(), "a found difference takes no second touch");
    }
  }
}

const ActivityWalk walk({.name = "spot-difference", .key = "spot_difference", .play = PlaySpotDifference});

}  // namespace
}  // namespace playthrough::spot_difference
