/*
 * Turns the pointer's place along the track into a value between the ends; LateUpdate moves the
 * fill and handle to that value, so SetValue need not touch them.
 */
#include "engine/widgets/slider.h"

#include "engine/objects/object.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
  // With the ends reversed this order answers minValue, where std::clamp would be undefined.
  value = std::max(minValue, std::min(value, maxValue));
  if (std::exchange(_value, value) != value && notify) onValueChanged.Invoke(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = Owner().LocalRect();
  if (IsInteractable()) SetValue(Lerp(minValue, maxValue, (event.In(Owner()).x - track.min.x) / track.Width()));
}

void Slider::LateUpdate() {
  const float share = maxValue > minValue ? Clamp01((_value - minValue) / (maxValue - minValue)) : 0;
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace engine
