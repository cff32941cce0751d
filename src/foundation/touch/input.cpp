/*
 * Supplies touches from the screen where supported, and otherwise builds one from the left mouse
 * button. The mouse state is refreshed on demand, at most once per time stamp, and then shared by
 * all readers.
 */
#include "foundation/touch/input.h"

#include "engine/core/time.h"

namespace Kestrowind::InteractiveCore::Utils {

SimulateTouchWithMouse& SimulateTouchWithMouse::Instance() {
  static SimulateTouchWithMouse instance;
  return instance;
}

const std::optional<engine::Touch>& SimulateTouchWithMouse::FakeTouch() {
  UpdateInput();
  return fakeTouch;
}

void SimulateTouchWithMouse::UpdateInput() {
  // Without this check a second read in the same frame would measure no movement and turn Moved
  // into Stationary.
  if (lastUpdateTime == engine::Time::UnscaledNow()) return;
  lastUpdateTime = engine::Time::UnscaledNow();
  // Measured from the last refresh, which is further back than one frame if nobody asked in
  // between.
  const engine::Vec2 delta = engine::Input::MousePosition() - preMousePosition;
  preMousePosition = engine::Input::MousePosition();
  fakeTouch = CreateTouch(GetPhase(delta), delta);
}

std::optional<engine::TouchPhase> SimulateTouchWithMouse::GetPhase(engine::Vec2 delta) {
  using enum engine::TouchPhase;
  if (engine::Input::GetMouseButtonDown(0)) return Began;
  // Compares the squared length, so the limit is a movement of 0.1: (0.05, 0.05) gives 0.005 and
  // is Stationary, (0.1, 0.1) gives 0.02 and is Moved.
  if (engine::Input::GetMouseButton(0)) return delta.Dot(delta) < 0.01f ? Stationary : Moved;
  if (engine::Input::GetMouseButtonUp(0)) return Ended;
  return std::nullopt;
}

std::optional<engine::Touch> SimulateTouchWithMouse::CreateTouch(std::optional<engine::TouchPhase> phase,
                                                                 engine::Vec2 delta) {
  if (!phase) return std::nullopt;
  return engine::Touch{.position = engine::Input::MousePosition(),
                       .rawPosition = engine::Input::MousePosition(),
                       .deltaPosition = delta,
                       .deltaTime = engine::Time::Delta(),
                       .tapCount = 1,
                       .phase = *phase,
                       .type = engine::TouchType::Indirect};
}

std::vector<engine::Touch> Input::touches() {
  if (touchSupported()) return engine::Input::Touches();
  if (const auto touch = fakeTouch()) return {*touch};
  return {};
}

engine::Touch Input::GetTouch(int index) {
  // The index matters only on a touch screen. For the mouse, `value` throws while there is no
  // touch.
  return touchSupported() ? engine::Input::Touches().at(index) : fakeTouch().value();
}

}  // namespace Kestrowind::InteractiveCore::Utils
