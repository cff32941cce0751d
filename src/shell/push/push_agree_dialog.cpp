/*
 * Checks the notification permission, asks for consent in Korea when no answer is saved, and sets
 * notifications up by the saved or new answer. Both ways end in InitOnePush, which schedules the
 * reminders and then removes the dialog's object. The static Instance keeps a single dialog alive
 * across scenes until that point.
 */
#include "shell/push/push_agree_dialog.h"

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/objects/object.h"
#include "engine/runtime/application.h"
#include "engine/storage/prefs.h"
#include "foundation/utils/date_time_utils.h"
#include "shell/analytics/kw_firebase_manager.h"
#include "shell/native/kw_native_manager.h"
#include "shell/native/kw_native_popup_controller.h"

namespace Kestrowind::Util {

using namespace engine;

void PushAgreeDialog::Awake() {
  const Ref<Object> object = &Owner();
  if (Instance) return Destroy(object);
  Instance = this;
  KeepAcrossScenes(object);
}

Routine PushAgreeDialog::CorCheckPushNotificationPermission(Action completed) {
  co_await m_pushManager.CorCheckPushNotificationPermission();
  ShowPushAgreeDialog(completed);
}

void PushAgreeDialog::ShowPushAgreeDialog(Action completed) {
  // Outside Korea a missing answer counts as 1, so notifications start enabled there; a saved 0
  // gives false. On this path `completed` runs before the set-up, while after the popup it runs
  // behind it.
  if (KWNativeManager::GetCountryCodeFromNative() != "KR" || Prefs::HasKey(PushAgreeKey)) {
    Log::Debug("PushAgreeDialog is agree");
    if (completed) completed();
    return InitOnePush(Prefs::GetInt(PushAgreeKey, 1) == 1);
  }
  Log::Debug("PushAgreeDialog is show ");
  // A button may be pressed when this object is gone, so the handlers hold a Ref and test it;
  // `completed` runs either way.
  const auto answer = [self = Ref(this), completed](bool agreed) -> Action {
    return [=] {
      if (self) self->ClickAgreeDialogBtn(agreed);
      if (completed) completed();
    };
  };
  KWNativePopupController::ShowPopupCustom("마케팅 정보 수신 동의",
                                           "서비스와 관련된 할인 이벤트 안내,\n고객 혜택 정보를 받으시겠습니까?",
                                           "동의함", "동의안함", answer(true), answer(false));
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::PopupViewMarketingAgreement);
}

void PushAgreeDialog::ClickAgreeDialogBtn(bool agreed) {
  const std::string appName = Translations::Get("App_Name", ToText(Application::Language()));
  KWNativePopupController::ShowToast(
      Str(DateTimeUtils::ConvertDateTimeToText(DateTimeUtils::Now(), "yyyy.MM.dd"), " ", appName, "\n",
          agreed ? "의 광고성 정보 알림 수신을 동의하셨습니다." : "의 광고성 정보 알림 수신을 거부하셨습니다.",
          "\n(알림 수신은 설정 > 알림에서 변경 가능합니다.)"),
      true);
  // Stored as 1 or 0, to be compared with 1 at the next start. From now on the key's presence
  // alone keeps the popup away.
  Prefs::SetInt(PushAgreeKey, agreed);
  InitOnePush(agreed);
}

void PushAgreeDialog::InitOnePush(bool enabled) {
  m_pushManager.InitRemotePushNotification(enabled);
  try {
    m_pushManager.SettingBaseLocalNotification();
  } catch (const std::exception& failure) {
    // The next start tries again; a child can play without reminders.
    Log::Error("[Exception] ", failure.what());
  }
  Log::Debug("[PushAgree] init push");
  if (!Instance) return;
  Log::Debug("[PushAgree] del push");
  // Instance is cleared before the object goes, so a later InitOnePush returns above and a later
  // dialog passes the test in Awake.
  Destroy(Ref<Object>(&std::exchange(Instance, nullptr)->Owner()));
}

}  // namespace Kestrowind::Util
