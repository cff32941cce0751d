/*
 * Writes the reason and code to the log, then requests the error pop-up. The pop-up is handed
 * neither, so look in the log for the cause.
 */
#include "lessons/activity/ui_utils.h"

#include "engine/core/log.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"

namespace _1_Activity::Framework::Utils {

using TheTolvenzaCompany::English::UI::PopupManager;

void UIUtils::ShowErrorDialog(std::string_view reason, int failCode) {
  engine::Log::Error(reason, " code: ", failCode);
  PopupManager::Instance()->LoadPopup(CommonConstant::PopupError);
}

}  // namespace _1_Activity::Framework::Utils
