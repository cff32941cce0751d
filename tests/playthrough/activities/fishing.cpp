/*
 * Plays the fishing game by waiting for a creature to swim into view, tapping it and following the
 * catch to its end. Four bubbles must each tick a slot of the panel, while a clumsy child first
 * catches three other creatures that must tick none.
 */
#include "engine/core/strings.h"
#include "engine/runtime/screen.h"
#include "games_first/fishing/fishing_playable_obj_ctrl.h"
#include "games_first/fishing/game_fishing.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::fishing {

using namespace engine;

namespace {

using namespace TheTolvenzaCompany::Game::Fishing;

int Ticks() {
  // A slot is ticked when its first child is shown.
  return static_cast<int>(std::ranges::count_if(Find("items/panel")->Children(),
                                                [](const auto& slot) { return slot->Child(0)->ActiveSelf(); }));
}

// One that is well in view, and has no other close enough to take the tap.
Child::Thing WaitForSwimmer(Child& child, const std::string& name) {
  Child::Thing found;
  child.WaitUntil(
      name + " to swim by",
      [&] {
        const auto swimmers = Find("SpawnParent")->Children();
        for (const auto& swimmer : swimmers) {
          const auto near = [&](const auto& other) { return Distance(other->Position(), swimmer->Position()) < 3; };
          if (Contains(swimmer->Name(), name) && std::abs(swimmer->Position().x) < 6.5f &&
              std::ranges::count_if(swimmers, near) == 1)
            found = swimmer;
        }
        return static_cast<bool>(found);
      },
      300);
  return found;
}

void Catch(Child& child, const std::string& name) {
  child.Tap(WaitForSwimmer(child, name));
  child.Expect(GameFishing::Instance->isCatching, "the hook is thrown");
  child.Wait(0.7);
  child.Shot("hooked-" + name);
  child.Wait(1.7);
  child.Shot("caught-" + name);
  // The hook has to be free again before the function returns, as the next catch begins with a tap
  // straight away.
  child.WaitUntil("the catch to end", [] { return !GameFishing::Instance->isCatching; });
  child.Wait(0.6);
}

void PlayFishing(Child& child) {
  ReadWordPopup(child);
  child.Wait(1.2);
  if (child.IsIdle()) {
    child.WaitToHear("fishing_user", 9);
    child.Expect(Child::Sees(WaitForSwimmer(child, "item")->FindBelow("ring")), "the bubbles glow");
    child.Shot("hint");
  }
  if (child.IsClumsy()) {
    child.Tap(Child::OnScreen({3, -2}));
    child.WaitToHear("fishing_wrong1", 1);
    child.Wait(1.5);
    for (const char* creature : {"fishing_fish", "octo", "puffer"}) Catch(child, creature);
    // Checked before the first bubble, so the counting below starts from an empty panel.
    child.Expect(Ticks() == 0, "wrong catches tick nothing");
  }
  for (int caught = 1; caught <= 4; ++caught) {
    Catch(child, "item");
    // The number must grow by one with each catch: a bubble that ticked a slot already ticked
    // would leave it behind.
    child.Expect(Ticks() == caught, "each bubble ticks a new slot");
  }
}

const ActivityWalk walk({.name = "fishing", .key = "fishing", .play = PlayFishing});

}  // namespace

}  // namespace playthrough::fishing
