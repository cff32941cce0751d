#include "app/registry.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/objects/scenes.h"
#include "engine/web/web.h"
#include "lessons/activity/base_game_framework.h"
#include "lessons/data/lesson_data.h"
#include "lessons/library/library_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "tests/support/engine_test.h"

namespace {

using _1_Activity::Framework::Common::ActivityNavigator;
using engine::Json;

// Is won as soon as it starts.
class InstantGame : public Kestrowind::Dev::BaseGameFramework {
  void InitGame() override {}
  engine::Routine OnGameIntro() override { co_return; }
  engine::Routine OnGameLoop() override { co_return; }
  engine::Routine OnGameOutro() override { co_return; }
  engine::Routine OnGameEnding() override { co_return ShowEnding(); }
};

class BrokenGame final : public InstantGame {
  // The text comes back in the logged line that the failure test looks for.
  void InitGame() override { throw std::runtime_error("no pictures"); }
};

class ActivityHostTest : public EngineTest {
 protected:
  // Any template that ships with the app will do as the activity's.
  static constexpr auto kKey = "ending_01";

  // Runs before a test puts its own template under the key, so the test's version is the one in
  // force.
  ActivityHostTest() { app::RegisterEverything(); }

  static Json GameData() { return Json::Object({{"key", kKey}}); }

  // Category 1 plays lesson_1_1, lesson_1_4, lesson_1_0; lesson_1_2 is coming soon.
  static Json LibraryTable() {
    // Topics are ordered by _Seq, not by place in the table. Topic 1 comes first with lesson_1_1
    // and lesson_1_4, then topic 3 with lesson_1_0, although that activity is listed first.
    return Json::Parse(R"({
      "_HashStrings": ["name"],
      "_CategoryItems": [{"_Id": 1, "_Name": 0, "_icon": ""}, {"_Id": 2, "_Name": 0, "_icon": ""}],
      "_TopicItems": [{"_Id": 1, "_Title": 0, "_CategoryId": 1, "_Seq": 1}, {"_Id": 2, "_Title": 0, "_CategoryId": 2, "_Seq": 1},
                      {"_Id": 3, "_Title": 0, "_CategoryId": 1, "_Seq": 2}],
      "_ActivityItems": [
        {"_Id": 1, "_TopicId": 3, "_CategoryId": 1, "_ActivityData": "lesson_1_0"},
        {"_Id": 2, "_TopicId": 1, "_CategoryId": 1, "_ActivityData": "lesson_1_1"},
        {"_Id": 3, "_TopicId": 1, "_CategoryId": 1, "_ActivityData": "lesson_1_2", "_IsComingSoon": true},
        {"_Id": 4, "_TopicId": 2, "_CategoryId": 2, "_ActivityData": "lesson_1_3"},
        {"_Id": 5, "_TopicId": 1, "_CategoryId": 1, "_ActivityData": "lesson_1_4"}]})");
  }

  void StartGame(engine::Template::Build build) {
    // The data made by GameData carries the same key, which is how the navigator comes to build
    // this template.
    engine::Assets::RegisterTemplate(kKey, std::move(build));
    ActivityNavigator::Instance()->StartActivity(std::make_shared<BaseActivityData>(GameData()), false);
    StepSeconds(1);
  }
};

TEST_F(ActivityHostTest, AnActivityThatCannotStartShowsTheErrorInPlaceOfTheLoadingPopup) {
  const std::pair<engine::Template::Build, const char*> cases[] = {
      {[](engine::Node) {}, "code: 102"},
      {[](engine::Node root) { root.Add<BrokenGame>(); }, "RunGame : no pictures"},
  };
  for (const auto& [build, logged] : cases) {
    StartGame(build);
    EXPECT_TRUE(TakeLogged(logged));
    EXPECT_TRUE(engine::Find("popup_error(Clone)")) << logged;
    EXPECT_FALSE(engine::Find("popup_loading(Clone)")) << logged;
  }
}

TEST_F(ActivityHostTest, WithoutANetworkTheEndingHoldsInsteadOfMovingOn) {
  StartGame([](engine::Node root) { root.Add<InstantGame>(); });
  const auto replay = engine::Find("Replay");
  engine::Web::SetReachable(false);
  // StartGame has already stepped one second, so this reaches 3.5 s, before the ending's 4 s are
  // over. The two seconds after it reach 5.5 s, past them even if the ending took most of the
  // first second to show.
  StepSeconds(2.5);
  EXPECT_FALSE(engine::Find("popup_network(Clone)"));
  StepSeconds(2);
  EXPECT_TRUE(engine::Find("popup_network(Clone)"));
  EXPECT_TRUE(replay);
}

TEST_F(ActivityHostTest, WhenTheNetworkIsBackTheEndingsRetryMovesOnToTheNextActivity) {
  const auto data = std::make_shared<LibraryData>(LibraryTable());
  LibraryManager::Instance()->SetData(data);
  LibraryManager::Instance()->SetDataForCurrentCategory(data->GetCategory(1));
  StartGame([](engine::Node root) { root.Add<InstantGame>(); });
  engine::Web::SetReachable(false);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(engine::Find("popup_network(Clone)")); }));
  const auto retry = [this] {
    // The button is looked up on each call, so the click goes to the popup that is up at that
    // moment.
    Click(ScreenPoint(engine::Find("popup_network(Clone)/popup_bg/ActionButton")));
    StepSeconds(2);
  };
  retry();
  EXPECT_TRUE(engine::Find("popup_network(Clone)"));

  engine::Web::SetReachable(true);
  retry();
  EXPECT_EQ(engine::Scenes::ActiveName(), "Activity");
  // The game was not started through the library, and the next activity expected is the second in
  // the category's order, after lesson_1_1.
  EXPECT_EQ(ActivityNavigator::Instance()->ActivityData()->AssetKey(), "lesson_1_4");
}

TEST_F(ActivityHostTest, LeavingJustBeforeTheEndingMovesOnGoesWhereTheChildChose) {
  const auto data = std::make_shared<LibraryData>(LibraryTable());
  LibraryManager::Instance()->SetData(data);
  LibraryManager::Instance()->SetDataForCurrentCategory(data->GetCategory(1));
  engine::Assets::RegisterTemplate(kKey, [](engine::Node root) { root.Add<InstantGame>(); });
  ActivityNavigator::Instance()->StartActivity(std::make_shared<BaseActivityData>(GameData()), false);
  // StartGame would step a whole second past the start. Here the wait stops on the frame where the
  // ending is found, so the four seconds can be counted from it.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(engine::Find("Replay")); }));
  // The ending moves on by itself 4 s after it shows; the back button is pressed two frames before.
  StepSeconds(4 - 2.0 / 60);
  Click(ScreenPoint(engine::Find("backBtn")));
  StepSeconds(2);
  EXPECT_EQ(engine::Scenes::ActiveName(), "LibraryScene");
  // The key is still that of the finished game, so the ending did not start another activity after
  // the child left.
  EXPECT_EQ(ActivityNavigator::Instance()->ActivityData()->GetKey(), kKey);
}

TEST_F(ActivityHostTest, TheLibraryPlaysTopicByTopicAndSkipsWhatIsComingSoon) {
  const auto data = std::make_shared<LibraryData>(LibraryTable());
  const auto library = LibraryManager::Instance();
  library->SetData(data);
  library->SetDataForCurrentCategory(data->GetCategory(1));
  const auto playing = [] { return ActivityNavigator::Instance()->ActivityData()->AssetKey(); };

  library->StartActivity(data->GetActivity(2));
  // Activity 3 is coming soon, so starting it changes nothing and lesson_1_1 goes on.
  library->StartActivity(data->GetActivity(3));
  EXPECT_EQ(playing(), "lesson_1_1");
  // The last entry repeats because nothing follows lesson_1_0 in the category, and the library
  // stays on it.
  for (const auto* next : {"lesson_1_4", "lesson_1_0", "lesson_1_0"}) {
    library->GoToNext();
    EXPECT_EQ(playing(), next);
  }
}

// The free games name some 1,300 pictures and sounds, which would take milliseconds to build in one frame.
TEST_F(ActivityHostTest, ALargeLessonIsBuiltOverSeveralFramesAndAtOnceWhileItIsHeld) {
  const long start = engine::Time::FrameCount();
  const auto loading = engine::Assets::Load<std::shared_ptr<LessonData>>("lesson_free");
  ASSERT_TRUE(StepUntil([&] { return loading.Done(); }));
  // A build done in one go would end within a frame or two; at least five shows that the work was
  // spread out.
  EXPECT_GE(engine::Time::FrameCount() - start, 5);
  const auto games = loading.Get();
  ASSERT_EQ(games->GetActivityData().size(), 17u);
  for (const auto& game : games->GetActivityData()) EXPECT_TRUE(game && !game->key.empty());

  // games still holds the first result, so the second load is done without a single step and gives
  // the same object, not a copy.
  const auto again = engine::Assets::Load<std::shared_ptr<LessonData>>("lesson_free");
  ASSERT_TRUE(again.Done());
  EXPECT_EQ(again.Get(), games);
}

}  // namespace
