#pragma once

#include "engine/core/event.h"
#include "engine/widgets/button.h"

namespace engine {

// A value chosen along the width of the object's rectangle.
class Slider final : public Selectable {
 public:
  Slider() { pressedScale = 1; }

  float Value() const { return _value; }
  void SetValue(float value, bool notify = true);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(const PointerEvent&) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  // A child stretched from the left edge to the value, and one that sits at the value.
  Ref<Object> fill;
  Ref<Object> handle;
  Event<float> onValueChanged;

 private:
  void LateUpdate() override;

  float _value = 0;
};

}  // namespace engine
