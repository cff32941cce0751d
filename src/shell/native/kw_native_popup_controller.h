#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace Kestrowind::Util {

struct KWNativePopupDesc {
  std::string title;
  std::string msg;
  std::string btnOk;
  std::string btnCancel;
  engine::Action okAction;
  // Without one, the dialog has a single button.
  engine::Action cancelAction;
};

// The system's own dialogs and toasts.
class KWNativePopupController final {
 public:
  static void ShowToast(const std::string& text, bool isLong);
  // Takes translation keys; an empty key gives an empty text.
  static void ShowPopupNormal(const std::string& titleKey, const std::string& messageKey, engine::Action okAction = {},
                              engine::Action cancelAction = {});
  // Takes the texts themselves; a missing label is the usual one.
  static void ShowPopupCustom(std::string title, std::string message, std::optional<std::string> okText,
                              std::optional<std::string> cancelText, engine::Action okAction = {},
                              engine::Action cancelAction = {});
  static void ShowPopup(KWNativePopupDesc desc);
  static void ShowPermissionNotice();
};

}  // namespace Kestrowind::Util
