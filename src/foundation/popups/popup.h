#pragma once

#include "engine/objects/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/popups/popup_notifiable.h"

namespace TheTolvenzaCompany::English::UI {

// Base of every pop-up. It wires the widgets that its template has under "popup_bg": see popup_frame.h.
class Popup : public engine::Component {
 public:
  virtual void Init();
  virtual void OnButtonAction();
  virtual void OnClose();

  // True for the permission notices, which the next pop-up does not replace.
  virtual bool StaysUnderOthers() const { return false; }

  // Destroys the pop-up at the end of the frame.
  void Dismiss();
  bool IsDismissed() const { return _dismissed; }

  // Null when there is no listener, or when that was a component and is gone.
  IPopupNotifiable* Notifiable() const;
  void SetNotifiable(IPopupNotifiable* listener);

 protected:
  void Awake() override;
  void Start() override { Init(); }

  engine::Ref<engine::Text> MessageText;
  engine::Ref<engine::Button> ActionButton;
  engine::Ref<engine::Button> CloseButton;

 private:
  IPopupNotifiable* notifiable = nullptr;
  engine::Lifeline _notifiableLife;
  bool _dismissed = false;
};

class PopupLoading final : public Popup {};

class PopupError final : public Popup {
 public:
  void Init() override;
  void OnButtonAction() override;
};

}  // namespace TheTolvenzaCompany::English::UI
