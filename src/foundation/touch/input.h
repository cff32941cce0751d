#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace Kestrowind::InteractiveCore::Utils {

// Makes one finger of the mouse.
class SimulateTouchWithMouse final {
 public:
  static SimulateTouchWithMouse& Instance();

  // The same for every read within a frame.
  const std::optional<engine::Touch>& FakeTouch();
  void UpdateInput();

  static std::optional<engine::TouchPhase> GetPhase(engine::Vec2 delta);
  static std::optional<engine::Touch> CreateTouch(std::optional<engine::TouchPhase> phase, engine::Vec2 delta);

 private:
  std::optional<engine::Touch> fakeTouch;
  double lastUpdateTime = -1;
  engine::Vec2 preMousePosition;
};

// The touches of this frame, from the screen or else from the mouse.
class Input final {
 public:
  static bool touchSupported() { return engine::Input::TouchSupported(); }
  static std::optional<engine::Touch> fakeTouch() { return SimulateTouchWithMouse::Instance().FakeTouch(); }
  static int touchCount() { return static_cast<int>(touches().size()); }
  static std::vector<engine::Touch> touches();
  // Throws when there is no such touch.
  static engine::Touch GetTouch(int index);

  static bool GetButton(const std::string& name) { return engine::Input::GetButton(name); }
  static bool GetButtonDown(const std::string& name) { return engine::Input::GetButtonDown(name); }
  static bool GetButtonUp(const std::string& name) { return engine::Input::GetButtonUp(name); }
  static bool GetMouseButton(int button) { return engine::Input::GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return engine::Input::GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return engine::Input::GetMouseButtonUp(button); }
};

}  // namespace Kestrowind::InteractiveCore::Utils
