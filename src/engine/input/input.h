#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect };

// Positions are screen pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 rawPosition;
  Vec2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
};

enum class Key { Backspace, Enter, Escape, Tab, Space, Left, Right };

// What fingers, mouse and keyboard do in this frame. The mouse's first button also counts as a touch, and
// the first finger also as the mouse.
class Input final {
 public:
  // Whether the latest press came from a finger.
  static bool TouchSupported();
  static const std::vector<Touch>& Touches();

  static Vec2 MousePosition();
  // Button 0 is the only one.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static float WheelNotches();

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  // The named buttons are "Submit" (Enter) and "Cancel" (Escape).
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  // UTF-8, with '\b' for each Backspace.
  static const std::string& TypedText();

  // The way in, for the window and for tests. What is fed shows from the next frame on; a press and its
  // release never fall into the same frame.
  static constexpr int kMouse = -1;
  static void FeedPress(int finger, Vec2 position);
  static void FeedMove(int finger, Vec2 position);
  static void FeedRelease(int finger, Vec2 position);
  static void FeedWheel(float notches);
  static void FeedKey(Key key, bool down);
  static void FeedText(std::string text);

 private:
  friend class Engine;
  static void BeginFrame();
  static void ReleaseAll();
  static void Reset();
};

}  // namespace engine
