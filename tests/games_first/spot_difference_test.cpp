/*
 * Plays the spot-the-difference lesson with and without pictures and checks where the hint
 * appears, if at all. The helper starts the game and returns once it takes touches; the tests then
 * compare the active slots on the right side with the hint object.
 */
#include "foundation/services/common_constant.h"
#include "games_first/spot_difference/game_spot_diff.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using TheTolvenzaCompany::Game::SpotDiff::GameSpotDiff;

class SpotDifferenceTest : public GameTest {
 protected:
  // The lesson's pictures, or none at all in any slot.
  void PlayWithPictures(bool any) {
    Json data = LessonData("lesson_11_2");
    if (!any) {
      // Emptying the four lists leaves the rest of the lesson as it is, so the game still starts
      // normally.
      for (const char* list : {"lstGFN", "lstOcto", "lstTurtle", "lstWhale"}) data.Set(list, Json::Array());
    }
    Play(data);
    ASSERT_TRUE(StepUntil([] { return GameSpotDiff::Instance && GameSpotDiff::Instance->CanTouch(); }, 60));
  }
  static std::vector<Ref<Object>> ShownSlots() {
    std::vector<Ref<Object>> shown;
    for (const auto& slot : Find("diffs_right")->Children()) {
      if (slot->ActiveSelf()) shown.push_back(slot);
    }
    return shown;
  }
};

TEST_F(SpotDifferenceTest, TheHintPointsAtTheOneDifferenceLeft) {
  PlayWithPictures(true);
  const auto slots = ShownSlots();
  ASSERT_EQ(slots.size(), 3u);
  // Two of the three slots are clicked, which leaves slots[2] as the only place the hint can point
  // at.
  for (const int found : {0, 1}) {
    Click(ScreenPoint(slots[found]));
    StepSeconds(1.1);
  }
  // A found slot gains a child, which proves that the clicks counted before the hint is judged.
  ASSERT_GT(slots[1]->ChildCount(), 0) << "found";
  const Ref<Object> hint = GameSpotDiff::Instance->hintObj;
  StepSecondsUnlessStuck(CommonConstant::HintTime);
  ASSERT_TRUE(hint->ActiveSelf());
  // The hint stands half a unit right of the slot and one unit below it.
  EXPECT_LT(Distance(hint->Position().Xy(), slots[2]->Position().Xy() + Vec2{0.5f, -1}), 1e-3);
}

TEST_F(SpotDifferenceTest, WithNothingToFindTheHintNeverShows) {
  PlayWithPictures(false);
  ASSERT_TRUE(ShownSlots().empty());
  // Waits a second past the time at which a hint would be due.
  StepSecondsUnlessStuck(CommonConstant::HintTime + 1);
  EXPECT_FALSE(GameSpotDiff::Instance->hintObj->ActiveSelf());
}

}  // namespace
