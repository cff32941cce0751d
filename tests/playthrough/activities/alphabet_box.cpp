/*
 * Plays the letter box by dragging stickers onto it, and expects it to take just those whose
 * picture the activity's data lists for the letter. A clumsy child tries the wrong stickers too.
 */
#include "engine/core/strings.h"
#include "engine/drawing/sprite_renderer.h"
#include "games_first/alphabet_box/game_alphabet_box.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::alphabet_box {

using namespace engine;

namespace {

using namespace TheTolvenzaCompany::Game::AlphabetBox;

void PlayAlphabetBox(Child& child) {
  const auto waitForTurn = [&] {
    child.WaitUntil("the stickers to move", [] { return GameAlphabetBox::Instance->CanMove; });
  };
  child.Wait(1.5);
  child.Shot("letter");
  waitForTurn();
  if (child.IsIdle()) child.WaitToHear("box_user", 9);
  child.Wait(0.5);
  child.Shot("stickers");

  const std::string letter = Replace(FindWithTag("Target")->Get<SpriteRenderer>()->GetSprite().Name(), "img_", "");
  const auto words = Assets::Get<Json>(WaitForActivity(child))["correctSprites"].Texts();
  auto stickers = Find("ObjParent")->Children();
  const auto belongs = [&](const Child::Thing& sticker) {
    return std::ranges::count(words, sticker->Find("picture")->Get<SpriteRenderer>()->GetSprite().Key()) > 0;
  };
  // False sorts before true, so the wrong stickers come first and are tried while the right ones
  // are still outside the box. The sort is stable, which keeps the scene's order within each
  // group.
  std::ranges::stable_sort(stickers, {}, belongs);
  for (const auto& sticker : stickers) {
    if (!belongs(sticker) && !child.IsClumsy()) continue;
    waitForTurn();
    child.Drag(sticker, Child::Where(Find("BoxCol")));
    child.Wait(0.8);
    // A sticker that was taken is no longer active, and a refused one still is, so the two values
    // must differ.
    child.Expect(sticker->ActiveSelf() != belongs(sticker), "the box takes only the words of " + letter);
  }
  child.Wait(3);
  child.Shot("wrapped");
}

const ActivityWalk walk({.name = "alphabet-box", .key = "alphabet_box", .play = PlayAlphabetBox});

}  // namespace

}  // namespace playthrough::alphabet_box
