/*
 * Taps quickly on a growing object in five games and checks that it ends at the size it started
 * with. A table gives for each game the lesson, a readiness test and functions that find what is
 * pressed and what grows. The shared test plays the lesson, pages past any opening words, then
 * presses and releases five times.
 */
#include <functional>

#include "engine/input/input.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/alphabet_box/game_alphabet_box.h"
#include "games_first/ferris_wheel/game_ferris_wheel.h"
#include "games_first/magic_screen/game_magic_screen.h"
#include "games_first/maze/game_maze.h"
#include "games_first/shopping_cart/game_shopping_cart.h"
#include "lessons/activity/word_pager.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Game;

struct TapCase {
  const char* name;
  const char* lesson;
  // These are functions because the objects exist only once the lesson is playing; they are called
  // again whenever the current object or state is needed.
  std::function<bool()> ready;
  // What the finger presses, and what grows under it.
  std::function<Ref<Object>()> pressed;
  // Defaults to the pressed object, so pressed has to be declared first. Only a game where the two
  // differ, such as MagicScreen, fills it in.
  std::function<Ref<Object>()> grown = pressed;

  // Test output shows the game's name instead of the raw bytes of the struct.
  friend void PrintTo(const TapCase& game, std::ostream* out) { *out << game.name; }
};

const TapCase kCases[] = {
    {"AlphabetBox", "lesson_17_1", [] { return AlphabetBox::GameAlphabetBox::Instance->CanMove; },
     [] { return Find("ObjParent")->Child(0); }},
    {"ShoppingCart", "lesson_6_1", [] { return ShoppingCart::GameShoppingCart::Instance->canTouch; },
     [] { return Ref<Object>(&FindOfType<ShoppingCart::DraggableItem>()->Owner()); }},
    {"FerrisWheel", "lesson_33_1",
     [] {
       const auto rider = FindOfType<FerrisWheel::FerrisWheelChCtrl>();
       return rider && rider->Owner().Get<Kestrowind::Dev::TouchReciever>()->isActive;
     },
     [] { return Ref<Object>(&FindOfType<FerrisWheel::FerrisWheelChCtrl>()->Owner()); }},
    {"Maze", "lesson_8_2", [] { return !Maze::GameMaze::Instance->touchBan; }, [] { return Find("player"); }},
    {"MagicScreen", "lesson_6_2", [] { return static_cast<bool>(Find("img_towel")); }, [] { return Find("TouchPad"); },
     [] { return Find("img_towel"); }},
};

class QuickTaps : public GameTest, public testing::WithParamInterface<TapCase> {
 protected:
  // Pages through the words that some games show first.
  void WaitUntilReady() {
    const auto ready = GetParam().ready;
    ASSERT_TRUE(StepUntil([&] { return FindOfType<WordPager>() || ready(); }, 60));
    // Looked up again after each click, so the loop ends when the pager is gone. On the last page
    // next is hidden and close is clicked instead.
    while (const auto pager = FindOfType<WordPager>()) {
      const Ref<Object> next = pager->Owner().FindBelow("next");
      Click(ScreenPoint(next->ActiveSelf() ? next : pager->Owner().FindBelow("close")));
      StepSeconds(0.5);
    }
    ASSERT_TRUE(StepUntil(ready, 60));
  }
};

TEST_P(QuickTaps, LeaveWhatTheyPressAtItsSize) {
  const TapCase& game = GetParam();
  Play(LessonData(game.lesson));
  // A failed assertion in the helper leaves only the helper, so this check is what stops the test.
  ASSERT_NO_FATAL_FAILURE(WaitUntilReady());
  StepSeconds(0.5);
  const Ref<Object> grown = game.grown();
  const Vec3 size = grown->LocalScale();
  for (int tap = 0; tap < 5; ++tap) {
    ASSERT_TRUE(StepUntil([&] { return game.ready(); }, 5));
    const Vec2 point = ScreenPoint(game.pressed());
    // Growth is measured from the size just before this tap, while the final check uses the size
    // before the first, so a small gain per tap would add up and be caught.
    const float before = grown->LocalScale().x;
    Input::FeedPress(Input::kMouse, point);
    Step();
    ASSERT_GT(grown->LocalScale().x, before) << "the press of tap " << tap << " grows it";
    Input::FeedRelease(Input::kMouse, point);
    StepSeconds(0.6);
  }
  EXPECT_EQ(grown->LocalScale(), size) << "after five taps";
}

INSTANTIATE_TEST_SUITE_P(Games, QuickTaps, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
