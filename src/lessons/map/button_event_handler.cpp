/*
 * Plays the click animation on a press and shifts the picture of a button whose name contains
 * profileBtn.
 */
#include "lessons/map/button_event_handler.h"

#include "engine/core/strings.h"

void ButtonEventHandler::Awake() {
  if (engine::Contains(Owner().Name(), "profileBtn")) _iconRect = Owner().Child(0);
}

void ButtonEventHandler::OnPointerDown(const engine::PointerEvent&) {
  if (_animator) _animator->Play("click");
  MoveIcon(-IconLift);
}

// Sets y outright instead of adding to it, so repeated presses cannot make the icon drift.
void ButtonEventHandler::MoveIcon(float y) {
  if (_iconRect) _iconRect->SetAnchoredPosition({_iconRect->AnchoredPosition().x, y});
}
