/*
 * Plays three questions of the quiz, for both the word and the alphabet lessons. Listen finds the
 * right card by sound alone, and the walk then taps, compares the sounds of right and wrong
 * answers with their earlier counts, and waits for the counter. A clumsy child taps the wrong card
 * in the first and third questions and always adds a second tap.
 */
#include <set>

#include "activities/quiz/quiz_game_mgr.h"
#include "activities/quiz/quiz_panel_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::quiz {
namespace {

using namespace engine;
using GFNE::Game::Quiz::QuizPanelManager;

// The last image among the card and its children is taken to be the picture; an image added after
// it would break the lookup.
std::string WordOn(const Child::Thing& card) {
  return Word::OfPicture(card->GetAllInChildren<Image>().back()->GetSprite()).text;
}

// The child knows the answer only by ear: it has the word said again. Answers the right card first.
std::pair<Child::Thing, Child::Thing> Listen(Child& child, const QuizPanelManager& panel) {
  const Child::Thing left = &panel._leftBtn->Owner(), right = &panel._rightBtn->Owner();
  // Both words may have been heard before, so only a rise after the tap on the button tells which
  // one was said.
  const int leftBefore = child.TimesHeard(WordOn(left)), rightBefore = child.TimesHeard(WordOn(right));
  child.Tap(Find("listen"));
  const bool isLeft = child.TimesHeard(WordOn(left)) > leftBefore;
  // Unequal truth values mean that one count rose and the other did not; both or neither would
  // fail.
  child.Expect(isLeft != (child.TimesHeard(WordOn(right)) > rightBefore), "the word names exactly one of the cards");
  return isLeft ? std::pair{left, right} : std::pair{right, left};
}

void WaitForHint(Child& child, const Child::Thing& answer) {
  child.WaitToHear("button2", 8.5);
  child.Wait(0.6);
  child.Shot("hint");
  // The finger's world position is brought into the card's own space, because that is where its
  // rectangle is given.
  child.Expect(answer->LocalRect().Contains(answer->ToLocal(Find("finger/hint")->Position().Xy())),
               "the finger points at the answer");
}

void PlayQuiz(Child& child) {
  const auto panel = child.WaitFor<QuizPanelManager>();
  child.Wait(2);
  child.Shot("swimming");
  std::set<std::string> asked;
  for (int question = 1; question <= 3; ++question) {
    // The button lookup comes first, so that nothing is asked of the cards until the question is
    // on the screen.
    child.WaitUntil("a question", [&] { return Find("listen") && panel->_leftBtn->interactable; });
    child.Wait(0.6);
    child.Shot(Str("question-", question));
    const auto [answer, other] = Listen(child, *panel);
    // Inserting answers false in its second part when the word is already in the set, which is a
    // repeated question.
    child.Expect(asked.insert(WordOn(answer)).second, "no word is asked twice");
    child.Expect(answer->Get<Image>()->color.a == 1, "the cards are not faded");
    if (child.IsIdle()) WaitForHint(child, answer);

    const bool errs = child.IsClumsy() && question != 2;
    const int right = child.TimesHeard("quiz_right"), wrong = child.TimesHeard("quiz_wrong");
    child.Tap(errs ? other : answer);
    if (child.IsClumsy()) child.Tap(answer);
    // The flag adds 0 or 1. After a wrong first tap the wrong count rises by one and the right
    // count stays, although the right card was tapped next; after a right one it is the other way
    // round.
    child.Expect(child.TimesHeard("quiz_right") == right + !errs && child.TimesHeard("quiz_wrong") == wrong + errs,
                 "only the first tap is judged");
    child.Wait(errs ? 0.7 : 0.2);
    child.Shot(errs ? "wrong" : "right");
    const auto count = Find("progress/count")->Get<Text>();
    // The counter shows the questions answered, not those answered rightly, so a mistake in the
    // first still leads to "1/3".
    child.WaitUntil("the counter", [&] { return count->GetText() == Str(question, "/3"); });
  }
  child.Expect(child.TimesHeard("q_01") > 0, "the quiz said what to do");
  child.WaitToHear("quiz_done");
  child.Wait(0.5);
  child.Shot("goal");
}

const ActivityWalk words({.name = "quiz", .key = "quiz", .play = PlayQuiz});
const ActivityWalk alphabet({.name = "quiz-alphabet", .key = "quiz_alphabet", .play = PlayQuiz});

}  // namespace
}  // namespace playthrough::quiz
