/*
 * Brings up the system's toasts and dialogs. ShowPopupNormal turns translation keys into texts,
 * ShowPopupCustom fills in missing labels, and both end in ShowPopup, which opens the dialog with
 * one or two buttons.
 */
#include "shell/native/kw_native_popup_controller.h"

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/objects/template.h"
#include "foundation/language/kw_resource_loader.h"
#include "platform/system_ui/dialogs.h"
#include "shell/analytics/kw_firebase_manager.h"
#include "shell/native/kw_native_manager.h"
#include "shell/start_up/kw_permission_notice.h"

namespace Kestrowind::Util {

using engine::Action;
using engine::Log;
using engine::Translations;

void KWNativePopupController::ShowToast(const std::string& text, bool isLong) {
  platform::Dialogs::Toast(text, isLong);
}

void KWNativePopupController::ShowPopupNormal(const std::string& titleKey, const std::string& messageKey,
                                              Action okAction, Action cancelAction) {
  const auto text = [](const std::string& key) { return key.empty() ? key : Translations::Get(key); };
  ShowPopup({text(titleKey), text(messageKey), text(okAction ? "alert_button_ok" : ""),
             text(cancelAction ? "alert_button_cancel" : ""), okAction, cancelAction});
}

void KWNativePopupController::ShowPopupCustom(std::string title, std::string message, std::optional<std::string> okText,
                                              std::optional<std::string> cancelText, Action okAction,
                                              Action cancelAction) {
  // Only an absent label is replaced; an empty string given as a label stays empty.
  ShowPopup({std::move(title), std::move(message), okText.value_or(Translations::Get("alert_button_ok")),
             cancelText.value_or(Translations::Get("alert_button_cancel")), std::move(okAction),
             std::move(cancelAction)});
}

void KWNativePopupController::ShowPopup(KWNativePopupDesc desc) {
  // A backslash followed by the letter n in the message becomes a real line break; the title is
  // passed on unchanged.
  const std::string message = engine::Replace(desc.msg, "\\n", "\n");
  // The wrapper holds its own copy of the action, so it does not depend on desc, which ends with
  // this call. An empty action is skipped.
  const Action ok = [action = desc.okAction] {
    if (action) action();
    Log::Debug("OK");
  };
  // The action decides, not the label: a btnCancel without a cancelAction is not shown.
  if (desc.cancelAction) {
    Log::Debug("[NativePopup] OpenDialog");
    platform::Dialogs::Open(desc.title, message, {desc.btnOk, ok}, {desc.btnCancel, desc.cancelAction});
  } else {
    Log::Debug("[NativePopup] OpenDialog2");
    platform::Dialogs::Open(desc.title, message, {desc.btnOk, ok});
  }
}

void KWNativePopupController::ShowPermissionNotice() {
  // For any country code but "KR" the notice is neither created nor reported to analytics.
  if (KWNativeManager::GetCountryCodeFromNative() != "KR") return KWPermissionNotice::MarkShownAndGoOn();
  engine::Instantiate(KWResourceLoader::Load<engine::Template>(KWPermissionNotice::TemplatePath));
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::PopupViewAppAgreement);
}

}  // namespace Kestrowind::Util
