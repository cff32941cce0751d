#pragma once

#include <string_view>

namespace _1_Activity::Framework::Utils {

class UIUtils final {
 public:
  // Logs the failure and shows the error pop-up in place of whatever pop-up is up.
  static void ShowErrorDialog(std::string_view reason, int failCode);
};

}  // namespace _1_Activity::Framework::Utils
