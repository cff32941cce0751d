/*
 * Wipes the magic screen in level strokes until three stars have lit, counting the stars by their
 * sound since the start of the walk. Before that it waits for the breath and the towel, and an
 * idle child also for the spoken prompt.
 */
#include "games_first/magic_screen/game_magic_screen.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::magic_screen {
namespace {

using namespace engine;

void PlayMagicScreen(Child& child) {
  const int lightsBefore = child.TimesHeard("magic_light");
  const auto lights = [&] { return child.TimesHeard("magic_light") - lightsBefore; };
  const auto onGlass = [](float x, float y) { return Child::OnScreen({x, y - 0.2f}); };
  child.Wait(1.2);
  child.Shot("curtains");
  if (child.IsClumsy()) child.Drag(onGlass(-5, 0), onGlass(5, 0));
  child.WaitToHear("magic_breath");
  child.Wait(0.4);
  child.Shot("breath");
  child.WaitFor("img_towel");
  if (child.IsIdle()) {
    child.WaitToHear("magic_user", 9);
    child.Shot("hint");
  }

  // Eight rows go from y = 3.85 down to -3.85 in steps of 1.1, and row 8 starts again at the top.
  // Spots missed by the quick strokes thus get a second pass before the walk gives up.
  for (int row = 0; row < 16 && lights() < 3; ++row) {
    const float y = 3.85f - 1.1f * static_cast<float>(row % 8);
    child.Drag(onGlass(-6.6f, y), onGlass(6.6f, y), child.IsClumsy() ? 0.3 : 0.7);
    child.Expect(row > 0 || lights() == 0, "one stroke lights no star");
    if (lights() == 1) child.Shot("wiping");
  }
  child.Expect(lights() == 3, "wiping all of the glass lights the three stars");
  child.Wait(4);
  child.Shot("party");
}

const ActivityWalk walk({.name = "magic-screen", .key = "magic_screen", .play = PlayMagicScreen});

}  // namespace
}  // namespace playthrough::magic_screen
