#pragma once

#include <string>

namespace TheTolvenzaCompany::English::UI {

// Is told when the user confirms a pop-up that it opened.
class IPopupNotifiable {
 public:
  virtual void PopupOKButtonClicked(const std::string& popupType) = 0;

 protected:
  ~IPopupNotifiable() = default;
};

}  // namespace TheTolvenzaCompany::English::UI
