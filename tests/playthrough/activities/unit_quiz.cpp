/*
 * Plays two quiz matches, a race and a fight, through the same steps: pick a contestant, meet the
 * opponent, then answer or merely listen until the manager reports the end. `ExpectOutcome` frames
 * the match, counting the winning and losing clips before and after, while the function handed to
 * it decides how the child plays. Both activities have one extra walk, at thirty frames a second
 * for the race and with a late final answer for the fight.
 */
#include "activities/unit_quiz/unit_quiz_data_manager.h"
#include "activities/unit_quiz/unit_quiz_fight_character.h"
#include "activities/unit_quiz/unit_quiz_game_manager.h"
#include "activities/unit_quiz/unit_quiz_rg_character_select_manager.h"
#include "engine/core/random.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::unit_quiz {
namespace {

using namespace engine;
using namespace TheTolvenzaCompany::UnitQuiz;
using Panel = RunGame::UnitQuizQuizPanelUIMgr;

bool IsOver() { return UnitQuizGameManager::Instance->IsEnd; }

void TapAContestant(Child& child) {
  std::vector<Child::Thing> inView;
  for (const auto& slot : FindOfType<RunGame::UnitQuizRGCharacterSelectManager>()->_unitQuizObjs) {
    // Slots further than 8 units from the middle are left out, since `Tap` fails on a thing whose
    // middle is off the screen.
    if (std::abs(slot->Position().x) < 8) inView.push_back(slot);
  }
  child.Expect(inView.size() >= 2, "the strip has no gap");
  const Child::Thing slot = Random::Pick(inView);
  child.Tap(slot);
  child.Expect(!Find("beckon/play"), "there is no way on while the strip moves");
  child.WaitFor("beckon/play");
  child.Wait(0.4);
  child.Expect(std::abs(slot->Position().x) < 0.1f, "the picked character stands in the middle");
}

void MeetTheOpponent(Child& child) {
  child.WaitFor("strip");
  child.Wait(1);
  child.Shot("selection");
  // A clumsy child swipes four times and picks after each, so with the pick below it chooses five
  // times and goes on with the last.
  for (int swipe = 0; swipe < (child.IsClumsy() ? 4 : 0); ++swipe) {
    child.Drag(Screen::Size() * Vec2{0.25f, 0.5f}, Screen::Size() * Vec2{0.75f, 0.5f});
    child.Wait(3);
    TapAContestant(child);
  }
  TapAContestant(child);
  child.Shot("picked");
  child.Tap(Find("beckon/play"));
  child.WaitToHear("uq_pick");
  child.Wait(0.4);
  child.Shot("roulette");
  child.Expect(std::abs(Find("drawn")->Position().x) < 0.2f, "the opponent stops in front");
  const auto data = FindOfType<RunGame::UnitQuizDataManager>();
  child.Expect(data->Player.Type != data->Enemy.Type, "the opponent is somebody else");
  child.WaitToHear("uq_vs");
  child.Wait(1.5);
  child.Shot("versus");
  child.WaitToHear("uq_03");
  child.Wait(0.5);
  child.Shot("countdown");
}

// Answers the right card first.
std::pair<Child::Thing, Child::Thing> ReadQuestion(Child& child, const Panel& panel) {
  const std::string word = panel._questionTxt->GetText();
  const bool isLeft = Word::OfPicture(panel._lQuestionImg->GetSprite()).text == word;
  // Fails when both cards show the word as well as when neither does.
  child.Expect(isLeft != (Word::OfPicture(panel._rQuestionImg->GetSprite()).text == word), "one card shows " + word);
  child.Expect(child.TimesHeard(word) > 0, word + " was said");
  const Child::Thing left = &panel._lBtn->Owner(), right = &panel._rBtn->Owner();
  return isLeft ? std::pair{left, right} : std::pair{right, left};
}

bool WaitForQuestion(Child& child, const Panel& panel) {
  child.WaitUntil("a question or the end", [&] { return panel._lBtn->interactable || IsOver(); });
  // The end may come during this pause, so `IsOver` is asked again after it.
  child.Wait(0.8);
  return !IsOver();
}

void AnswerAll(Child& child, const Panel& panel) {
  for (int question = 0; WaitForQuestion(child, panel); ++question) {
    if (question == 2) child.Shot("question");
    const auto [answer, other] = ReadQuestion(child, panel);
    const bool errs = child.IsClumsy() && question % 3 == 0;
    const int right = child.TimesHeard("uq_right"), wrong = child.TimesHeard("uq_wrong");
    child.Tap(errs ? other : answer);
    // After a wrong first tap this must not count as right, and after a right one it must not
    // count twice.
    if (child.IsClumsy()) child.Tap(answer);
    if (IsOver()) return;
    // The bools add as 0 or 1: an error made at counts 4 and 1 must leave 4 and 2.
    child.Expect(child.TimesHeard("uq_right") == right + !errs && child.TimesHeard("uq_wrong") == wrong + errs,
                 "only the first tap is judged");
    child.Wait(0.45);
    child.Shot(errs ? "wrong" : "right");
  }
}

void OnlyListen(Child& child, const Panel& panel) {
  WaitForQuestion(child, panel);
  // `WaitToHear` counts from this call, so the word must be said once more without any answer.
  child.WaitToHear(panel._questionTxt->GetText(), 3);
  child.Wait(9.7);
  child.Shot("behind");
  child.WaitUntil("the opponent to win", IsOver, 100);
}

// Plays `match`, and checks that exactly that outcome is announced, once.
void ExpectOutcome(Child& child, bool wins, const std::function<void(Child&, const Panel&)>& match) {
  // The child's counts are never reset, so the outcome is judged by the difference.
  const int won = child.TimesHeard("uq_04"), lost = child.TimesHeard("uq_05");
  MeetTheOpponent(child);
  match(child, *FindOfType<Panel>());
  child.Wait(1.2);
  child.Shot(wins ? "won" : "lost");
  // Leaves time for a second announcement to be caught.
  child.Wait(0.7);
  child.Expect(child.TimesHeard("uq_04") == won + wins && child.TimesHeard("uq_05") == lost + !wins,
               wins ? "the child wins" : "the child loses");
}

void PlayMatch(Child& child) { ExpectOutcome(child, !child.IsIdle(), child.IsIdle() ? OnlyListen : AnswerAll); }

void RaceAtThirtyFrames(Child& child) {
  OpenOnPath(child, "unit-quiz-race");
  child.SetFrameRate(30);
  PlayActivity(child);
  child.WaitToHear("boxOpen");
  WaitForMap(child);
  child.Expect(Prefs::GetInt("lesson") == 8, "the treasure box unlocks the next lesson");
}

// The eighth answer comes a moment after the opponent has begun its eighth attack.
void AnswerJustTooLate(Child& child, const Panel& panel) {
  const auto player = FindOfType<FightGame::UnitQuizFightGameManager>()->_player;
  for (int hits = 0; hits < 8 && WaitForQuestion(child, panel); ++hits) {
    // Seven answers, at `hits` 0 to 6, go in as soon as they can. The eighth is held until the
    // player's health reads 0, which happens before the match counts as over.
    if (hits == 7)
      child.WaitUntil(
          "the last attack", [&] { return player->GetCurrentHealth() == 0; }, 100);
    child.Tap(ReadQuestion(child, panel).first);
  }
  child.WaitUntil("the knock-out", IsOver);
}

void LandBothLastHits(Child& child) {
  OpenOnPath(child, "unit-quiz-fight");
  const int stars = Prefs::GetInt("lesson_star");
  ExpectOutcome(child, false, AnswerJustTooLate);
  child.WaitToHear("boxOpen");
  WaitForMap(child);
  // `uq_out` is compared with 1 outright, so this needs a child that has not heard it before. The
  // star is due although the match is lost.
  child.Expect(child.TimesHeard("uq_out") == 1 && Prefs::GetInt("lesson_star") == stars + 1, "one knock-out, one star");
  child.Expect(Prefs::GetInt("lesson") == 15, "the treasure box unlocks the next lesson");
}

const ActivityWalk race(
    {.name = "unit-quiz-race", .key = "unit_quiz_race", .play = PlayMatch, .more = {RaceAtThirtyFrames}});
const ActivityWalk fight(
    {.name = "unit-quiz-fight", .key = "unit_quiz_fight", .play = PlayMatch, .more = {LandBothLastHits}});

}  // namespace
}  // namespace playthrough::unit_quiz
