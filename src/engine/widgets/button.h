#pragma once

#include "engine/core/event.h"
#include "engine/widgets/pointer.h"

namespace engine {

// Gives way under the finger and springs back. It makes its object's rectangle take the pointer.
class Selectable : public PointerHandler {
 public:
  // False too inside a `CanvasGroup` that is not interactable.
  bool IsInteractable() const;
  void SetPressedLook(bool pressed) { _pressed = pressed; }

  void OnPointerDown(const PointerEvent&) override { SetPressedLook(IsInteractable()); }
  void OnPointerUp(const PointerEvent&) override { SetPressedLook(false); }

  bool interactable = true;
  float pressedScale = 0.92f;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool _pressed = false;
};

class Button : public Selectable {
 public:
  static constexpr bool kCopyable = true;

  void OnPointerClick(const PointerEvent&) override;

  Event<> onClick;
};

class Toggle final : public Selectable {
 public:
  bool IsOn() const { return _on; }
  void SetOn(bool on, bool notify = true);

  void OnPointerClick(const PointerEvent&) override;

  // Shown while it is on, and while it is off.
  Ref<Object> onMark;
  Ref<Object> offMark;
  Event<bool> onValueChanged;

 private:
  void Awake() override;
  void ShowMarks();

  bool _on = false;
};

}  // namespace engine
