/*
 * Starts the tracing game with one field of its lesson replaced by something unusable and checks
 * that choosing a fruit does not leave the game stuck. The fault must be logged at the start, and
 * after the click the fruits must be back and open to touch.
 */
#include <string>

#include "games_second/fruit_tracing/game_tracing_habit.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;

struct MissingData {
  std::string field;
  Json value;
  std::string logged;
};

class FruitTracingWithoutData : public GameTest, public testing::WithParamInterface<MissingData> {};

TEST_P(FruitTracingWithoutData, AChosenFruitBringsTheFruitsBack) {
  Json data = LessonData("lesson_free_16");
  // Only the named field changes, so the rest of the lesson still loads as usual.
  data.Set(GetParam().field, GetParam().value);
  Play(data);
  EXPECT_TRUE(TakeLogged(GetParam().logged));
  ASSERT_TRUE(StepUntil([] { return GameTracingHabit::Instance && GameTracingHabit::Instance->isTutorial; }));
  StepSeconds(0.5);
  const Ref<Object> apple = Find("fruits/Apple");
  Click(ScreenPoint(apple));
  StepSeconds(2);
  const auto game = GameTracingHabit::Instance;
  // No tracing object may be left as the current one, since none could be made.
  EXPECT_FALSE(game->m_curTracingObj);
  EXPECT_TRUE(apple->ActiveInHierarchy()) << "the fruits fall again";
  EXPECT_FALSE(game->IsTouchBan) << "and can be chosen";
}

// With no prefix given, a case is known by the suite's name and its own ending.
INSTANTIATE_TEST_SUITE_P(, FruitTracingWithoutData,
                         testing::Values(MissingData{"type", "ShadowMatchData", "Data is null"},
                                         MissingData{"m_listTracingObj", Json::Array(),
                                                     "tracing object list is null or zero"}),
                         [](const auto& info) { return info.index == 0 ? "OfAnotherGame" : "WithoutTracingObjects"; });

}  // namespace
