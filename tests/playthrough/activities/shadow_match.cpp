/*
 * Drags the shadows in the bottom row to the places of their pictures and checks that the colours
 * come back. A picture's targetPosition is its slot in the row and its startPosition the place it
 * has to be dropped on. A clumsy child tries two wrong places first, and both must send the shadow
 * home.
 */
#include "games_second/shadow_match/game_shadow_match.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::shadow_match {
namespace {

using namespace engine;

bool ShowsShadow(const Ref<ShadowMatchObject>& picture) {
  return picture->Owner().Get<SpriteRenderer>()->GetSprite().Name().ends_with("_shadow");
}

void DropWrongly(Child& child, const Ref<ShadowMatchObject>& picture, Vec3 place) {
  const int before = child.TimesHeard("shadow_wrong");
  child.Drag(&picture->Owner(), Child::OnScreen(place));
  child.Wait(0.5);
  child.Expect(child.TimesHeard("shadow_wrong") == before + 1 && ShowsShadow(picture) &&
                   Distance(picture->Owner().Position(), picture->targetPosition) < 0.01f,
               "a wrong drop sends the shadow back to its slot");
}

void PlayShadowMatch(Child& child) {
  child.Wait(1);
  child.Shot("start");
  const auto pictures = child.WaitFor<GameShadowMatch>()->bottomSprites;
  // The pictures turn into shadows some time after the start, and dragging begins only when all
  // three have changed.
  child.WaitUntil("three shadows", [&] { return std::ranges::count_if(pictures, ShowsShadow) == 3; });
  if (child.IsIdle()) {
    child.WaitToHear("shadow_user", 9);
    child.Wait(0.5);
    child.Expect(Child::Sees("finger(Clone)"), "the finger shows a move");
    child.Shot("hint");
  }
  if (child.IsClumsy()) {
    // Another picture's place is wrong although it is a valid one for that picture, and so is
    // another slot in the row.
    DropWrongly(child, pictures[0], pictures[1]->startPosition);
    DropWrongly(child, pictures[0], pictures[1]->targetPosition);
  }
  for (const auto& picture : pictures) {
    child.Drag(&picture->Owner(), Child::OnScreen(picture->startPosition));
    child.Wait(0.4);
    // The handle can be empty after a drop, when the game has already taken the picture away. That
    // counts as success and is shot as the bow.
    child.Expect(!picture || !ShowsShadow(picture), "a right drop brings the colours back");
    child.Shot(picture ? "match" : "bow");
  }
}

const ActivityWalk walk({.name = "shadow-match", .key = "shadow_match", .play = PlayShadowMatch});

}  // namespace
}  // namespace playthrough::shadow_match
