/*
 * Catches a picture while it flies back from a wrong drop and checks that it follows the finger,
 * then returns once released. The fixture picks the first bottom picture and waits for its
 * collider, without which it could not be pressed.
 */
#include "engine/input/input.h"
#include "games_second/shadow_match/game_shadow_match.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;

class ShadowMatchTest : public GameTest {
 protected:
  void SetUp() override {
    Play(LessonData("lesson_5_2"));
    ASSERT_TRUE(
        StepUntil([] { return GameShadowMatch::instance && !GameShadowMatch::instance->bottomSprites.empty(); }));
    picture = GameShadowMatch::instance->bottomSprites[0];
    ASSERT_TRUE(StepUntil([&] { return picture->Owner().Get<Collider>()->Enabled(); }));
  }

  Ref<ShadowMatchObject> picture;
};

TEST_F(ShadowMatchTest, AShadowCaughtOnItsWayBackStaysWithTheFingerAtFullSize) {
  const Ref<Object> object = &picture->Owner();
  const Vec2 slot = ScreenPoint(object);
  Drag(slot, slot - Vec2{0, 250}, 6);
  // Three frames are few enough that the picture is still flying when it is caught.
  Step(3);
  ASSERT_TRUE(picture->needMoveToTargetPosition) << "a wrong drop sends it back";

  const Vec2 finger = ScreenPoint(object) + Vec2{200, 0};
  Input::FeedPress(Input::kMouse, ScreenPoint(object));
  Step();
  Input::FeedMove(Input::kMouse, finger);
  // Half a second would be time for the old flight to pull the picture away from the finger if it
  // were still running.
  StepSeconds(0.5);
  EXPECT_LT(Distance(ScreenPoint(object), finger), 1);
  EXPECT_EQ(object->LocalScale().x, 100);
  Input::FeedRelease(Input::kMouse, finger);
  StepSeconds(0.5);
  EXPECT_LT(Distance(object->Position(), picture->targetPosition), 0.01f) << "let go, it flies back to its slot";
}

}  // namespace
