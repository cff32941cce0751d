#include "games_second/counting_bus/counting_bus_controller.h"
#include "games_second/counting_bus/counting_outside_group_controller.h"
#include "games_second/counting_bus/game_counting.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;

class CountingBusTest : public GameTest {
 protected:
  void SetUp() override {
    Play(LessonData("lesson_20_2"));
    ASSERT_TRUE(StepUntil([] { return GameCounting::Instance && GameCounting::Instance->canTouch; }));
  }

  static Ref<Object> FirstInQueue() { return GameCounting::Instance->outsideGroup->passengerPos[0]->Child(0); }
};

TEST_F(CountingBusTest, PassengersKeepTheirSizeThroughQuickTapsAndARide) {
  const Ref<Object> passenger = FirstInQueue();
  const Vec3 size = passenger->LocalScale();
  for (int tap = 0; tap < 5; ++tap) {
    Click(ScreenPoint(passenger));
    StepSeconds(0.3);
  }
  ASSERT_EQ(FirstInQueue(), passenger);
  EXPECT_EQ(passenger->LocalScale(), size) << "after quick taps";

  const auto bus = GameCounting::Instance->bus;
  const int riders = bus->GetCount();
  Drag(ScreenPoint(passenger), ScreenPoint(bus->passengerPos.back()));
  StepSeconds(0.3);
  ASSERT_EQ(bus->GetCount(), riders + 1);
  const auto rider = std::ranges::find_if(bus->insidePassengers, [](const auto& one) { return one->ActiveSelf(); });
  Click(ScreenPoint(*rider));
  StepSeconds(0.3);
  EXPECT_EQ(FirstInQueue()->LocalScale(), size) << "after a ride";
}

}  // namespace
