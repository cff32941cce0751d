/*
 * Plays the clam game by tapping until the game reports its end, and checks after each tap how far
 * the game's own counter moved. The opening, the countdown and the fevers are followed by the
 * sounds heard and by the game's flags. A clumsy child also taps during the countdown and twice in
 * quick succession.
 */
#include "games_second/giant_clam/game_giant_tap.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::giant_clam {
namespace {

using namespace engine;

void WaitForTheFinger(Child& child) {
  // The count is taken before the wait so that just the demonstrations of this pause are measured:
  // three more must have sounded when the pointer appears.
  const int before = child.TimesHeard("01.octopus");
  child.WaitFor("pointer", 40);
  child.Expect(child.TimesHeard("01.octopus") == before + 3, "the finger follows the third demonstration");
  child.WaitToHear("gc_user", 3);
  child.Shot("hint");
}

// Answers what the tap counted.
int TapClam(Child& child) {
  const int before = GameGiantTap::Instance->curTouchCnt;
  child.Press(Find("giant"));
  child.Release();
  return GameGiantTap::Instance->curTouchCnt - before;
}

void PlayGiantClam(Child& child) {
  const auto game = child.WaitFor<GameGiantTap>();
  child.Wait(1.8);
  child.Shot("opening");
  child.Wait(3);
  child.Shot("octopus");
  child.WaitToHear("02.countdown");
  if (child.IsClumsy()) child.Expect(TapClam(child) == 0, "no tap counts in the countdown");
  child.Wait(0.4);
  child.Shot("countdown");
  child.WaitUntil("the play to start", [&] { return game->IsPlaying(); });
  if (child.IsIdle()) WaitForTheFinger(child);
  // Each call answers its own difference, so the sum is 1 whichever of the two taps was the one
  // that counted.
  if (child.IsClumsy()) child.Expect(TapClam(child) + TapClam(child) == 1, "a double tap counts once");

  const int fevers = child.TimesHeard("03.fever");
  while (!game->isGameEnd) {
    child.Wait(0.25);
    const bool paused = game->IsFeverAnim(), fever = game->isFever;
    const int counted = TapClam(child);
    // A tap is judged only if the state was the same before and after it. When a fever starts or
    // ends in between, neither 0, 1 nor 2 could be demanded with certainty.
    if (paused == game->IsFeverAnim() && fever == game->isFever)
      child.Expect(counted == (paused ? 0 : fever ? 2 : 1), "a tap counts once, and twice in a fever");
    if (paused) child.Shot("fever-call");
    if (fever && game->curTouchCnt > 28) child.Shot("fever");
  }
  child.Expect(child.TimesHeard("03.fever") == fevers + 2, "there were two fevers");
  child.Wait(1);
  child.Shot("open");
  child.WaitToHear("05.success_octopus");
  child.Shot("gift");
}

const ActivityWalk walk({.name = "giant-clam", .key = "giant_clam", .play = PlayGiantClam});

}  // namespace
}  // namespace playthrough::giant_clam
