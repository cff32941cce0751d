#include "ai/writing/tracing/tracing_cursor.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/input/input.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using TheTolvenzaCompany::AIWriting::TracingCursor;

// The first stroke of the letter A, with the finger on the pencil.
class Tracing : public GameTest {
 protected:
  void SetUp() override {
    Play(LessonData("lesson_1_3"));
    const auto isShown = [] {
      const auto cursor = FindOfType<TracingCursor>();
      return cursor && cursor->_isCanMove && cursor->Owner().GetInChildren<SpriteRenderer>()->Enabled();
    };
    ASSERT_TRUE(StepUntil(isShown, 60));
    StepSeconds(0.5);
    pencil = &FindOfType<TracingCursor>()->Owner();
    start = pencil->Position();
    Input::FeedPress(Input::kMouse, OnScreen(start));
    Step();
  }

  static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }
  float FromFinger(Vec3 finger) const { return (pencil->Position() - finger).Xy().Length(); }

  Ref<Object> pencil;
  Vec3 start;
};

// A finger that creeps along must find the pencil under it, not a step beyond.
TEST_F(Tracing, ThePencilComesToASlowFingerWithoutJumpingPastIt) {
  float farthest = 0;
  Vec3 finger = start;
  for (int frame = 1; frame <= 60; ++frame) {
    finger = start + Vec3{0.006f, 0.004f, 0} * static_cast<float>(frame);
    Input::FeedMove(Input::kMouse, OnScreen(finger));
    Step();
    farthest = std::max(farthest, FromFinger(finger));
  }
  EXPECT_GT((pencil->Position() - start).Xy().Length(), 0.3f);
  EXPECT_LE(farthest, 0.11f);
}

TEST_F(Tracing, APencilLeftBehindByAQuickFingerCatchesUpWhileTheFingerRests) {
  const Vec3 finger = start + Vec3{1.2f, -0.9f, 0};
  Input::FeedMove(Input::kMouse, OnScreen(finger));
  Step();
  ASSERT_GT(FromFinger(finger), 1);
  StepSeconds(0.5);
  EXPECT_LE(FromFinger(finger), 0.1f);
}

}  // namespace
