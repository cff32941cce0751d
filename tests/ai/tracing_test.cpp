#include "ai/writing/tracing/tracing_cursor.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/input/input.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using TheTolvenzaCompany::AIWriting::TracingCursor;

using Tracing = GameTest;

// A finger that creeps along must find the pencil under it, not a step beyond.
TEST_F(Tracing, ThePencilComesToTheFingerWithoutJumpingPastIt) {
  Play(LessonData("lesson_1_3"));
  const auto isShown = [] {
    const auto cursor = FindOfType<TracingCursor>();
    return cursor && cursor->_isCanMove && cursor->Owner().GetInChildren<SpriteRenderer>()->Enabled();
  };
  ASSERT_TRUE(StepUntil(isShown, 60));
  StepSeconds(0.5);

  Object& pencil = FindOfType<TracingCursor>()->Owner();
  const Camera& camera = *Camera::Main();
  const Vec3 start = pencil.Position();
  Input::FeedPress(Input::kMouse, camera.WorldToScreenPoint(start));
  Step();
  float farthest = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    const Vec3 finger = start + Vec3{0.006f * static_cast<float>(frame), 0.004f * static_cast<float>(frame), 0};
    Input::FeedMove(Input::kMouse, camera.WorldToScreenPoint(finger));
    Step();
    farthest = std::max(farthest, (pencil.Position() - finger).Xy().Length());
  }
  Input::FeedRelease(Input::kMouse, camera.WorldToScreenPoint(pencil.Position()));
  Step();
  EXPECT_GT((pencil.Position() - start).Xy().Length(), 0.2f);
  EXPECT_LE(farthest, 0.11f);
}

}  // namespace
