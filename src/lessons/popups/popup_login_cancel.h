#pragma once

#include "foundation/popups/popup.h"

// Suggests signing in, behind the parental gate.
class PopupLoginCancel final : public TheTolvenzaCompany::English::UI::Popup {
 public:
  void OnButtonAction() override;
};
