/*
 * Plays the flashcard activity the way a child would: hears the first word, flips that card, then
 * swipes through the rest while comparing the counter on screen with its own count. Each swipe is
 * followed by Listen, because a card is expected to stay until its word has been spoken. An idle
 * child waits for the swipe prompt on the way, and a clumsy one swipes back, too far and too soon.
 */
#include "activities/flashcard/flashcard_ctrl.h"
#include "activities/flashcard/flashcard_mgr.h"
#include "activities/flashcard/flashcard_scroll_ctrl.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::flashcards {
namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Flashcard;

int Counter() { return std::stoi(Find("CountPanel/count")->Get<Text>()->GetText()); }

// The sign gives the direction: -4 drags from x = 2 to x = -2, which moves on, and a positive
// distance goes back.
void Swipe(Child& child, float worldUnits, double seconds = 0.3) {
  child.Drag(Child::OnScreen({-worldUnits / 2, -1}), Child::OnScreen({worldUnits / 2, -1}), seconds);
}

void Listen(Child& child) {
  child.WaitUntil("the card's word", [] { return !FindOfType<FlashcardScrollCtrl>()->playingVoice; });
  child.Wait(0.1);
}

void FlipTheFirstCard(Child& child, const Child::Thing& card) {
  child.Tap(card->FindBelow("flip"));
  child.Wait(1.4);
  child.Expect(card->FindBelow("rear")->ActiveSelf(), "the card shows its back");
  child.Shot("back");
}

void PlayFlashcards(Child& child) {
  const auto cards = FindAllOfType<FlashcardCtrl>();
  child.Wait(0.8);
  child.Shot("start");
  Listen(child);
  child.Tap(Find("TopicBtn"));
  FlipTheFirstCard(child, &cards.front()->Owner());

  for (int shown = 1; shown < std::ssize(cards); ++shown) {
    if (shown == 2 && child.IsIdle()) child.WaitToHear("fc_swipe", 9);
    if (shown == 2 && child.IsClumsy()) {
      Swipe(child, 2);
      child.Expect(Counter() == 1, "a swipe to the right goes back");
      Swipe(child, -2);
    }
    // The clumsy child's long swipe and the extra one right after it may together move the counter
    // by one only, as the new card is still speaking.
    Swipe(child, child.IsClumsy() ? -12 : -4, 0.15);
    if (child.IsClumsy()) Swipe(child, -4);
    child.Expect(Counter() == shown + 1, "no card is passed before it has been spoken");
    Listen(child);
    if (shown == 2) child.Shot("row");
  }
}

const ActivityWalk walk({.name = "flashcards", .key = "flashcards", .play = PlayFlashcards});

}  // namespace
}  // namespace playthrough::flashcards
