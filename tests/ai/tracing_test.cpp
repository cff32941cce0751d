/*
 * Plays a tracing lesson with simulated mouse input and checks how the pencil follows: in fixed
 * steps, at rest with a resting finger, and not at all when the finger is already on it.
 */
#include "ai/writing/tracing/ai_writing_line_renderer.h"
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
    // On a timeout this leaves SetUp before the cursor, which may be null, is dereferenced, and
    // googletest then skips the test body.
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

// Each physics step of 0.02 s moves the pencil 0.3 units, up toward a depth of 10 and on toward the finger,
// however near or far the finger is; a frame holds one such step at most.
TEST_F(Tracing, ThePencilStepsAFixedDistanceTowardTheFinger) {
  for (const float reach : {0.4f, 3.f}) {
    const Vec3 finger = pencil->Position() + Vec3{reach, 0, 0};
    int steps = 0;
    for (int frame = 0; frame < 20; ++frame) {
      const Vec3 before = pencil->Position();
      // The finger shifts by 0.001 units every other frame, because a resting one would not move
      // the pencil.
      Input::FeedMove(Input::kMouse, OnScreen(finger + Vec3{0, frame % 2 * 0.001f, 0}));
      Step();
      const float moved = (pencil->Position() - before).Length();
      // A frame without a physics step leaves the pencil where it was and is not judged.
      if (moved == 0) continue;
      ++steps;
      EXPECT_NEAR(moved, 0.3f, 1e-3f) << reach;
      EXPECT_GT(pencil->Position().x, before.x) << reach;
      EXPECT_GT(pencil->Position().z, before.z) << reach;
    }
    // Guards against a loop that checked next to nothing. Fourteen steps cover 14 * 0.3 = 4.2
    // units, far more than the reach of 0.4, so most of that way is in depth.
    EXPECT_GE(steps, 14) << reach;
  }
}

TEST_F(Tracing, ARestingFingerNeitherMovesThePencilNorDropsDots) {
  // This is the single move fed; the state 0.1 s later must still hold after another 0.5 s.
  Input::FeedMove(Input::kMouse, OnScreen(start + Vec3{1.2f, -0.9f, 0}));
  StepSeconds(0.1);
  const Vec3 left = pencil->Position();
  const auto dots = FindOfType<TheTolvenzaCompany::AIWriting::AIWritingLineRenderer>()->_targetMask->Children().size();
  StepSeconds(0.5);
  EXPECT_EQ(pencil->Position(), left);
  EXPECT_EQ(FindOfType<TheTolvenzaCompany::AIWriting::AIWritingLineRenderer>()->_targetMask->Children().size(), dots);
}

TEST_F(Tracing, AFingerOnThePencilHoldsItStill) {
  // The finger is about 0.08 units from the pencil's centre, so a full step of 0.3 would overshoot
  // it.
  Input::FeedMove(Input::kMouse, OnScreen(start + Vec3{0.06f, 0.05f, 0}));
  StepSeconds(0.2);
  EXPECT_EQ(pencil->Position(), start);
}

}  // namespace
