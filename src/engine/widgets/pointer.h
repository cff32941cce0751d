#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/objects/component.h"

namespace engine {

// Positions are screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  bool pressed = false;
  // The object of the graphic under the pointer.
  Ref<Object> hit;

  // The position, or another screen point, in an object's local space.
  Vec2 In(const Object& object) const { return In(object, position); }
  static Vec2 In(const Object& object, Vec2 screenPoint);
};

// A component that gets the pointer's events. A press goes to every handler on the nearest object, at or
// above the graphic that was hit, that has one.
class PointerHandler : public Component {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

  // A drag goes to the nearest handler that wants it; if that is on another object, the press ends without a click.
  virtual bool WantsDrag(const PointerEvent&) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Answers whether it used the mouse wheel's turn.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

// The pointer's events, for listeners.
class EventTrigger final : public PointerHandler {
 public:
  void OnPointerEnter(const PointerEvent& event) override { pointerEnter.Invoke(event); }
  void OnPointerExit(const PointerEvent& event) override { pointerExit.Invoke(event); }
  void OnPointerDown(const PointerEvent& event) override { pointerDown.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { pointerUp.Invoke(event); }
  void OnPointerClick(const PointerEvent& event) override { pointerClick.Invoke(event); }
  bool WantsDrag(const PointerEvent&) const override { return drag.HasListeners(); }
  void OnBeginDrag(const PointerEvent& event) override { beginDrag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { drag.Invoke(event); }
  void OnEndDrag(const PointerEvent& event) override { endDrag.Invoke(event); }

  Event<const PointerEvent&> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag;
};

// Hands touches to the widgets, once a frame.
class Pointer final {
 public:
  // The object of the topmost graphic that takes the pointer at a screen point.
  static Ref<Object> Raycast(Vec2 screenPoint);
  static bool IsOverWidget(int fingerId);
  // How far a press moves before it is a drag; without a value, the usual distance.
  static void SetDragThreshold(std::optional<float> pixels);

 private:
  friend class Engine;
  static void Dispatch();
  static void Reset();
};

}  // namespace engine
