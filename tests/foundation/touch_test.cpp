/*
 * Feeds simulated presses, moves and releases to a scene with one touch router and three
 * receivers, then compares what the receivers report with the expected lines. The fixture builds
 * the scene and steps a frame before any input. The receivers' handlers append to one shared list,
 * heard, which the tests read once their input has been stepped through. Two receivers share a
 * spot, and the one added later, left, is expected to take the touch.
 */
#include "foundation/touch/touch_event_system.h"
#include "tests/foundation/foundation_test.h"

namespace {

using Kestrowind::Dev::TouchEventSystem;
using Kestrowind::Dev::TouchReciever;

class Touches : public FoundationTest {
 protected:
  Touches() {
    Build([this](engine::Node root) {
      router = root.Add<TouchEventSystem>();
      AddReciever(root.Child("under").At(-400, 0));
      left = AddReciever(root.Child("left").At(-400, 0));
      right = AddReciever(root.Child("right").At(400, 0));
    });
    Step();
  }

  engine::Ref<TouchReciever> AddReciever(engine::Node node) {
    const auto note = [this, node](const char* what) {
      return [=, this](const engine::Touch&) {
        const std::string line = node->Name() + what;
        // A held finger can report a drag on many frames, so a line equal to the last one is
        // dropped: begin, drag, drag, end is kept as begin, drag, end.
        if (heard.empty() || heard.back() != line) heard.push_back(line);
      };
    };
    return &node.Touchable(200, 200)
                .Add<TouchReciever>()
                ->SetOnTouchBegin(note(" begin"))
                .SetOnTouchDrag(note(" drag"))
                .SetOnTouchEnd(note(" end"));
  }

  void DragMouse(engine::Vec2 from, engine::Vec2 to) {
    for (const auto& [feed, at] : {std::pair(&engine::Input::FeedPress, from),
                                   {&engine::Input::FeedMove, to},
                                   {&engine::Input::FeedRelease, to}}) {
      feed(engine::Input::kMouse, at);
      Step(2);
    }
  }
  static engine::Vec2 At(const engine::Ref<TouchReciever>& reciever) { return ScreenPoint(&reciever->Owner()); }

  engine::Ref<TouchEventSystem> router;
  engine::Ref<TouchReciever> left, right;
  std::vector<std::string> heard;
};

TEST_F(Touches, TheTopmostRecieverKeepsTheMouseUntilItLifts) {
  DragMouse({5, 5}, At(left));
  DragMouse(At(left), At(right));
  // Switched off, left still covers the receiver beneath it: the third drag adds no line from
  // either.
  left->isActive = false;
  DragMouse(At(left), At(right));
  EXPECT_EQ(heard, (std::vector<std::string>{"left begin", "left drag", "left end"}));
  EXPECT_FALSE(left->isTouchBegan);
}

TEST_F(Touches, ASecondFingerCountsOnlyWithMultiTouch) {
  for (const bool multiTouch : {false, true}) {
    router->enableMultiTouch = multiTouch;
    engine::Input::FeedPress(0, At(left));
    Step();
    engine::Input::FeedPress(1, At(right));
    Step(2);
    EXPECT_TRUE(left->isTouchBegan);
    EXPECT_EQ(right->isTouchBegan, multiTouch);
    // Both fingers lift before the next round, so it starts with no touch held over.
    engine::Input::FeedRelease(0, At(left));
    engine::Input::FeedRelease(1, At(right));
    Step(2);
  }
}

TEST_F(Touches, ARecieverMayBeDestroyedUnderTheFinger) {
  // The fixture's own handler still runs beside this one, as its line is expected. After the
  // destruction neither a drag nor an end may follow.
  right->SetOnTouchBegin([this](const engine::Touch&) { engine::Destroy(engine::Ref(&right->Owner())); });
  DragMouse(At(right), At(left));
  EXPECT_EQ(heard, std::vector<std::string>{"right begin"});
}

}  // namespace
