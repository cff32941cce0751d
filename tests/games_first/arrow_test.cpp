/*
 * Shoots arrows at moving targets to check pooling and the hit count, and reads an empty data
 * object to check what is logged for its missing parts. The shooting tests play a whole lesson,
 * find a target that carries the right letter and follow the arrow sent at it. The data test needs
 * no scene and runs on the plain engine fixture.
 */
#include "engine/widgets/text.h"
#include "games_first/arrow/arrow_arrow_controller.h"
#include "games_first/arrow/arrow_data.h"
#include "games_first/arrow/arrow_target_controller.h"
#include "games_first/arrow/game_shoot_arrow.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Game::Arrow;

class ArrowTest : public GameTest {
 protected:
  void SetUp() override { Play(LessonData("lesson_12_2")); }

  // One of the lesson's letter that is on its way across the range.
  Ref<Object> RightTarget() {
    Ref<Object> found;
    EXPECT_TRUE(StepUntil(
        [&] {
          for (const auto& target : FindAllOfType<Arrow_TargetController>()) {
            // A target further out than x = 15 is passed over until it has moved in. If several
            // match in one frame, the last one found is taken.
            if (target->TargetIdx() == GameShootArrow::Instance->TargetIndex() && target->Owner().Position().x < 15)
              found = &target->Owner();
          }
          return static_cast<bool>(found);
        },
        60));
    return found;
  }
  // Answers the arrow once it is on its way.
  Ref<Object> Shoot(const Ref<Object>& target) {
    GameShootArrow::Instance->ShootArrow(target);
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(FindOfType<Arrow_ArrowController>()); }, 1));
    // The wait in between matters, because the arrow is looked up in the scene and is not there at
    // the moment of the call.
    return &FindOfType<Arrow_ArrowController>()->Owner();
  }
};

TEST_F(ArrowTest, AnArrowWhoseTargetIsGoneReturnsToThePoolWithoutAHit) {
  const Ref<Object> target = RightTarget();
  const Ref<Object> arrow = Shoot(target);
  // The target goes while the arrow is in flight, so the arrow has to end its flight without one.
  Destroy(target);
  StepSeconds(1);
  EXPECT_FALSE(arrow->ActiveSelf());

  // Getting the same object back shows that the first arrow was put away for reuse and not
  // destroyed.
  EXPECT_EQ(Shoot(RightTarget()), arrow) << "taken from the pool again";
  StepSeconds(1);
  EXPECT_FALSE(arrow->ActiveSelf());
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("hits")); }, 120));
  EXPECT_EQ(Find("hits")->Get<Text>()->GetText(), "1") << "only the second arrow hit";
}

using ArrowData = EngineTest;

// The game goes on with what it has, so each missing part says so when it is asked for.
TEST_F(ArrowData, EachMissingPartOfTheGamesDataIsNamedWhenAskedFor) {
  // An empty object has none of the fields, so one instance serves all six requests.
  const ShootArrowData empty(Json::Object());
  const std::pair<std::function<void()>, const char*> asks[] = {
      {[&] { empty.GetArrowPrefab(); }, "[Exception] Arrow game arrow prefab is null"},
      {[&] { empty.GetTouchEffectPrefab(); }, "[Exception] Arrow game touch effect prefab is null"},
      {[&] { empty.GetArrowTargetData(); }, "[Exception] Arrow game target data is null"},
      {[&] { empty.GetAlphabetBoard(); }, "[Exception] Arrow game board sprite list is null or zero"},
      {[&] { empty.GetListEndingBoard(); }, "[Exception] Arrow game ending board list is null or zero"},
      {[&] { empty.GetListTargetController(); }, "[Exception] Arrow game target controller list is null or zero"}};
  for (const auto& [ask, line] : asks) {
    // The getter must log and return; an exception leaving it would fail the test.
    ask();
    EXPECT_TRUE(TakeLogged(line)) << line;
  }
}

}  // namespace
