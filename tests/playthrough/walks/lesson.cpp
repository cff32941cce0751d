/*
 * Plays lessons from the map and checks the stored progress, the ads and the map's buttons along
 * the way. The steps of the first walk build on each other: one leaves lesson 1 with two stars,
 * and the next finishes it after a restart. The other steps write the progress they need into the
 * preferences before they launch the app. ExpectProgress then reads the result back through the
 * progress manager.
 */
#include "engine/core/strings.h"
#include "engine/objects/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/widgets/text.h"
#include "lessons/map/ui_manager.h"
#include "lessons/progress/activity_progress_manager.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough {
namespace {

using namespace engine;
using _1_Activity::Framework::Common::ActivityProgressManager;
using _1_Activity::Framework::Common::PathProgress;
using TheTolvenzaCompany::English::UI::UIManager;

// Braces without names fill lesson, stars, unitQuizzes and coins in that order, and fields that a
// caller leaves out take the struct's defaults.
void ExpectProgress(Child& child, const PathProgress& expected) {
  const PathProgress stored = ActivityProgressManager::Instance()->GetProgress();
  child.Expect(stored == expected, Str("the progress is not lesson ", stored.lesson, " with ", stored.stars, " stars, ",
                                       stored.unitQuizzes, " quizzes and ", stored.coins, " coins"));
}

// Call this before Launch, so that the app starts with these values.
void PrepareProgress(const PathProgress& progress) {
  Prefs::SetInt("lesson", progress.lesson);
  Prefs::SetInt("lesson_star", progress.stars);
  Prefs::SetInt("unitQuiz", progress.unitQuizzes);
  Prefs::SetInt("coin", progress.coins);
}

// The number of ads is the total in the log so far, not the number since the previous activity. It
// starts again with a new step: lesson_1_2 expects 1 ad before the restart and 0 after it.
void ExpectActivity(Child& child, const std::string& key, int adsSoFar) {
  child.Expect(WaitForActivity(child) == key, key + " starts");
  const auto ads =
      std::ranges::count_if(child.LogLines(), [](const auto& line) { return line.starts_with("show ads"); });
  child.Expect(ads == adsSoFar, Str(adsSoFar, " ads came before ", key, ", not ", ads));
}

// An ad counts as the end too, because the Replay button can still exist beneath it.
void WaitForEndingToGo(Child& child) {
  child.WaitUntil("the ending to go", [] { return !Find("Replay") || Find("Interstitial"); });
}

void BeginLessonAndLeave(Child& child) {
  child.Launch("MainScene");
  WaitForMap(child);
  // An idle child stays 14 seconds, so whatever the map does when it is left alone happens before
  // the first tap.
  child.Wait(child.IsIdle() ? 14 : 2);
  child.Shot("map");
  // Lesson 3 is still locked, and the button of its popup leads to the first activity of lesson 1
  // instead.
  TapLesson(child, 3);
  child.WaitFor("ActionButton");
  child.Wait(0.5);
  child.Shot("locked");
  child.Tap("ActionButton");

  ExpectActivity(child, "lesson_1_0", 0);
  child.Expect(!Child::Sees("nextBtn") && !Child::Sees("prevBtn"), "the path has no way to skip an activity");
  PlayActivity(child);
  child.Tap("Replay");
  WaitForEndingToGo(child);
  ExpectActivity(child, "lesson_1_0", 0);
  PlayActivity(child);
  // The activity was played twice. It gives its star once but a coin each time, hence one star and
  // two coins.
  ExpectProgress(child, {.lesson = 1, .stars = 1, .coins = 2});
  child.WaitUntil(
      "the counter to show both coins", [] { return Find("counter/count")->Get<Text>()->GetText() == "2"; }, 2);
  WaitForEndingToGo(child);
  ExpectActivity(child, "lesson_1_1", 0);
  PlayActivity(child);
  child.Tap("backBtn");
  // Without the popup the ending would go on to the next activity by itself, so these five seconds
  // show that it is held back.
  child.Wait(5);
  child.Expect(Child::Sees("popup_cancel(Clone)") && Scenes::ActiveName() == "Activity",
               "the ending waits while the child is asked whether to leave");
  child.Tap("CloseButton");
  WaitForEndingToGo(child);
  ExpectActivity(child, "lesson_1_2", 1);

  child.Tap("backBtn");
  child.Tap("CloseButton");
  child.Wait(1);
  child.Expect(Scenes::ActiveName() != "MainScene", "the activity goes on");
  // CloseButton kept the child in the activity; this time ActionButton confirms, and the map
  // comes.
  child.Tap("backBtn");
  child.Tap("ActionButton");
  WaitForMap(child);
  child.Shot("two-stars");
  // Only lesson_1_0 and lesson_1_1 were finished. Leaving lesson_1_2 half played gives no star.
  child.Expect(UIManager::Instance->mainButtons[0]->StarCnt == 2, "lesson 1 shows two stars");
}

void FinishLessonAfterRestart(Child& child) {
  child.Launch("MainScene");
  TapLesson(child, 1);
  // The two stored stars make lesson 1 go on at its third activity. Of the three endings here, the
  // second brings the ad.
  for (const auto& [key, ads] : {std::pair{"lesson_1_2", 0}, {"lesson_1_3", 0}, {"lesson_1_4", 1}}) {
    ExpectActivity(child, key, ads);
    PlayActivity(child);
    WaitForEndingToGo(child);
  }
  child.WaitForScene("MainScene");
  child.WaitToHear("box_sticker");
  child.Wait(0.3);
  child.Shot("fifth-star");
  // This taps lesson 2 while the stars are still being shown. The refusal is heard as one "lock"
  // sound.
  child.Tap(Find("2"));
  child.Expect(child.TimesHeard("lock") == 1, "the map refuses taps during the stars");
  WaitForMap(child);
  child.Wait(1.5);
  child.Shot("unlocked");
  // Two coins came from lesson_1_0, one from lesson_1_1 and three from the activities of this
  // step, which makes six.
  ExpectProgress(child, {.lesson = 2, .stars = 5, .coins = 6});
  TapLesson(child, 2);
  ExpectActivity(child, "lesson_2_0", 1);
}

// Each state is what an app leaves that ends between a lesson's last star and the map.
template <PathProgress kLeft>
void UnlockAfterSuddenEnd(Child& child) {
  PrepareProgress(kLeft);
  child.Launch("MainScene");
  WaitForMap(child);
  // Only the lesson moves on. Lesson 3 with 15 stars becomes lesson 4 with 15 stars, and lesson 7
  // with 31 stars and one quiz becomes lesson 8 without a second quiz or a coin.
  ExpectProgress(child, {kLeft.lesson + 1, kLeft.stars, kLeft.unitQuizzes, 0});
}

void FailToDownload(Child& child) {
  PrepareProgress({});
  // The folder does not exist, so each download fails. It has to be set before the launch.
  Settings::Set("bundle_root", Settings::Text("content_root") + "/nowhere");
  child.AllowLog("QuarnAddressableException");
  child.Launch("MainScene");
  // A lesson and the free games are two ways into a download, and both must lead back to a map
  // that can still be used.
  for (const auto* button : {"1", "freeGamesBtn"}) {
    WaitForMap(child);
    child.Tap(button);
    child.WaitFor("popup_error(Clone)");
    child.Tap("ActionButton");
  }
  WaitForMap(child);
}

void WinUnitQuiz(Child& child) {
  // Six lessons of five stars make 30. Lesson 7 is a unit quiz with a single star, so one activity
  // takes the progress to lesson 8 with 31 stars, one quiz and one coin.
  PrepareProgress({.lesson = 7, .stars = 30});
  child.Launch("MainScene");
  TapLesson(child, 7);
  ExpectActivity(child, "lesson_7_0", 0);
  PlayActivity(child);
  child.WaitToHear("boxOpen");
  child.Wait(0.8);
  child.Shot("treasure");
  WaitForMap(child);
  ExpectProgress(child, {8, 31, 1, 1});
}

void ScrollToTheEnd(Child& child) {
  // Among the first 56 lessons every seventh is a quiz: 48 lessons of five stars and 8 quizzes of
  // one star make 248.
  PrepareProgress({.lesson = 57, .stars = 248, .unitQuizzes = 8});
  child.Launch("MainScene");
  WaitForMap(child);
  for (const int id : {11, 18, 25, 32, 39, 56}) {
    ScrollTo(child, Find(Str(id)));
    child.Expect(Child::Sees(Str(id)), Str("lesson ", id, " can be reached"));
    child.Shot(Str("lesson-", id));
  }
  child.Expect(Find("topic/name")->Get<Image>()->GetSprite().Name() == "region_6", "the last region is named");
  ExpectProgress(child, {57, 248, 8, 0});
}

const Walk lesson("lesson", {BeginLessonAndLeave, FinishLessonAfterRestart, WinUnitQuiz});

// The three states end an ordinary lesson, the first unit quiz and the eighth one.
const Walk mishaps("lesson-mishaps",
                   {FailToDownload, UnlockAfterSuddenEnd<PathProgress{3, 15, 0}>,
                    UnlockAfterSuddenEnd<PathProgress{7, 31, 1}>, UnlockAfterSuddenEnd<PathProgress{56, 248, 8}>});

const Walk map("map", {ScrollToTheEnd});

}  // namespace
}  // namespace playthrough
