/*
 * Plays the memory game by knowing the answers: the cards are sorted by id and turned one after
 * the other, so each pair is completed at once. WaitForTurn must come before each tap, as the
 * backs refuse touches for a time. A clumsy child first turns two unlike cards and expects them to
 * be covered again.
 */
#include "foundation/touch/touch_reciever.h"
#include "games_second/memory_cards/game_memory_card.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::memory_cards {
namespace {

using namespace engine;

void WaitForTurn(Child& child) {
  child.WaitUntil("the cards to take touches",
                  [] { return MemoryCardObject::BackAt(1)->Get<Kestrowind::Dev::TouchReciever>()->isActive; });
}

void Turn(Child& child, const Ref<MemoryCardObject>& card) {
  WaitForTurn(child);
  child.Wait(0.6);
  child.Tap(MemoryCardObject::BackAt(card->position));
  // By now the back has been tapped, so this second tap lands on the place of a card that is
  // already turning.
  if (child.IsClumsy()) child.Tap(Child::OnScreen(card->Owner().Position()));
  child.Wait(0.9);
}

void PlayMemoryCards(Child& child) {
  child.WaitToHear("g_20");
  child.Shot("dealt");
  WaitForTurn(child);
  auto cards = FindAllOfType<MemoryCardObject>();
  // Sorting puts partners side by side: 0 and 1 belong together, while 0 and 2 are unlike, which
  // the clumsy child uses.
  std::ranges::sort(cards, {}, [](const auto& card) { return card->GetId(); });
  if (child.IsIdle()) child.WaitToHear("memory_user", 9);
  if (child.IsClumsy()) {
    Turn(child, cards[0]);
    Turn(child, cards[2]);
    WaitForTurn(child);
    child.Expect(Child::Sees(MemoryCardObject::BackAt(cards[0]->position)), "unlike cards turn back");
  }
  for (const auto& card : cards) {
    Turn(child, card);
    if (card == cards[1]) child.Shot("pair");
  }
}

const ActivityWalk walk({.name = "memory-cards", .key = "memory_cards", .play = PlayMemoryCards});

}  // namespace
}  // namespace playthrough::memory_cards
