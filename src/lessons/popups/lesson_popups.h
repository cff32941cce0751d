#pragma once

#include "foundation/popups/popup.h"

namespace TheTolvenzaCompany::English::UI {

// Says that the network is away; its button tries again, and once the network is back tells the listener, or
// else goes on to the profiles or the sign-in.
class PopupNetwork final : public Popup {
 public:
  void Init() override;
  void OnButtonAction() override;
};

// Says that a lesson is still locked; its button starts the lesson that is next.
class PopupLesson final : public Popup {
 public:
  void Init() override;
  void OnButtonAction() override;
};

// Asks before an unfinished lesson is left.
class PopupCancel final : public Popup {
 public:
  void Init() override;
  void OnButtonAction() override;
};

}  // namespace TheTolvenzaCompany::English::UI
