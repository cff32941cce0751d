/*
 * Answers two questions in the museum by matching the sprite key of the dark shape with those of
 * the framed pictures. Each turn waits for canTouch, reads the word from the target picture, and
 * expects to hear that word after the right frame is tapped. A clumsy child picks wrongly first,
 * and an idle one checks where the finger points.
 */
#include "games_first/museum/game_museum.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::museum {
namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Game::Museum;

void WaitForQuestion(Child& child) {
  child.WaitUntil("the frames to take touches", [] { return GameMuseum::Instance->canTouch; });
}

// A frame whose picture has, or has not, the dark shape on the wall.
Child::Thing FrameThat(bool fits) {
  const std::string shape = GameMuseum::Instance->frameDarkTarget->GetSprite().Key();
  for (const auto& frame : FindAllOfType<FrameController>()) {
    // For the shape "cat_shadow" the frame with the key "cat" fits. Comparing the result with the
    // argument lets the same loop find a right frame or a wrong one.
    if ((frame->Owner().Get<SpriteRenderer>()->GetSprite().Key() + "_shadow" == shape) == fits) return &frame->Owner();
  }
  throw WalkFailure("there is no such frame");
}

void PickWrongly(Child& child, const std::string& word) {
  const int said = child.TimesHeard(word);
  child.Tap(FrameThat(false));
  // The right frame is tapped too early on purpose: the wrong tap has just closed the question, so
  // this one must not count as an answer.
  child.Tap(FrameThat(true));
  child.Shot("wrong");
  WaitForQuestion(child);
  child.Expect(!Child::Sees("dancer"), "a tap while the lamp blinks is not taken");
  child.Tap("hintBtn");
  child.Wait(0.2);
  WaitForQuestion(child);
  // One time for the wrong tap and one for the button; the early tap on the right frame must add
  // none.
  child.Expect(child.TimesHeard(word) == said + 2, "a wrong tap and the button each say the name again");
}

void PlayMuseum(Child& child) {
  child.Wait(4);
  child.Shot("intro");
  std::string previous;
  for (int turn = 0; turn < 2; ++turn) {
    WaitForQuestion(child);
    child.Shot("question");
    const std::string word = Word::OfPicture(GameMuseum::Instance->frameTarget->GetSprite()).text;
    // The exchange stores the new word while handing back the old one. The first turn compares
    // with an empty string and so passes for any real word.
    child.Expect(word != std::exchange(previous, word), "each turn asks for another picture");
    if (child.IsClumsy()) PickWrongly(child, word);
    if (child.IsIdle()) {
      child.WaitToHear("gc_user", 9);
      child.Shot("hint");
      child.Expect(Distance(Find("finger")->Position(), FrameThat(true)->Position()) < 2.2f, "the hint is right");
    }
    child.Tap(FrameThat(true));
    child.WaitToHear(word, 1);
    child.Wait(0.5);
    child.Shot("found");
  }
}

const ActivityWalk walk({.name = "museum", .key = "museum", .play = PlayMuseum});

}  // namespace
}  // namespace playthrough::museum
