#include "engine/widgets/button.h"

#include "engine/core/time.h"
#include "engine/drawing/grouping.h"
#include "engine/objects/node.h"

namespace engine {

bool Selectable::IsInteractable() const {
  for (Ref<Object> object = &Owner(); object; object = object->Parent()) {
    if (const auto group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable;
}

void Selectable::Awake() { Node(Owner()).BlocksPointer(); }

void Selectable::LateUpdate() {
  constexpr float kScalePerSecond = 1.2f;
  const float gap = (_pressed ? pressedScale : 1) - Owner().GetPose().press;
  const float step = kScalePerSecond * Time::UnscaledDelta();
  if (gap != 0) Owner().EditPose().press += std::clamp(gap, -step, step);
}

void Selectable::OnDisable() {
  _pressed = false;
  Owner().EditPose().press = 1;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowMarks();
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(_on);
  if (offMark) offMark->SetActive(!_on);
}

void Toggle::SetOn(bool on, bool notify) {
  if (std::exchange(_on, on) == on) return;
  ShowMarks();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!_on);
}

}  // namespace engine
