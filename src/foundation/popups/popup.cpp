/*
 * Gives pop-ups their shared behaviour: finding their widgets by path, playing the button sound,
 * closing, and remembering who listens. Start calls Init, which connects the buttons to the
 * virtual handlers, so a subclass changes a click by overriding the handler. Closing marks the
 * pop-up first and destroys it afterwards.
 */
#include "foundation/popups/popup.h"

#include "engine/drawing/camera.h"
#include "engine/objects/object.h"
#include "engine/widgets/canvas.h"
#include "foundation/sound/sound_controller.h"

namespace TheTolvenzaCompany::English::UI {

void Popup::Awake() {
  if (const auto canvas = Owner().Get<engine::Canvas>()) {
    canvas->camera = engine::Camera::Main();
    Owner().sortingLayer = engine::SortingLayer::Overlay;
  }
}

// A missing widget is skipped, so a template without "popup_bg", such as the loading pop-up, still
// works.
void Popup::Init() {
  if (const auto message = Owner().Find("popup_bg/MessageText")) MessageText = message->Get<engine::Text>();
  if (const auto action = Owner().Find("popup_bg/ActionButton")) {
    ActionButton = action->Get<engine::Button>();
    ActionButton->onClick.AddListener(this, &Popup::OnButtonAction);
  }
  if (const auto close = Owner().Find("popup_bg/CloseButton")) {
    CloseButton = close->Get<engine::Button>();
    CloseButton->onClick.AddListener(this, &Popup::OnClose);
  }
}

void Popup::OnButtonAction() { SoundController::Instance()->PlaySound(UISoundNames::Btn); }

void Popup::OnClose() {
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  Dismiss();
}

void Popup::Dismiss() {
  // The object lives on until the frame ends; this flag lets PopupManager::IsShowing discount it
  // at once.
  _dismissed = true;
  engine::Destroy(engine::Ref(&Owner()));
}

IPopupNotifiable* Popup::Notifiable() const { return _notifiableLife.Alive() ? notifiable : nullptr; }

void Popup::SetNotifiable(IPopupNotifiable* listener) {
  const auto* component = dynamic_cast<engine::Component*>(listener);
  notifiable = listener;
  // A listener that is no component has no lifeline to watch, so the pop-up's own stands in and
  // the pointer counts as alive.
  _notifiableLife = component ? component->Life() : Life();
}

void PopupError::Init() {
  // The base call finds MessageText, so it has to come before the text is set.
  Popup::Init();
  if (MessageText) MessageText->SetTerm("popup_error");
}

void PopupError::OnButtonAction() {
  Popup::OnButtonAction();
  Dismiss();
}

}  // namespace TheTolvenzaCompany::English::UI
