#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "shell/push/push_notification_manager.h"

namespace Kestrowind::Util {

// Asks once, in Korea, for consent to marketing notifications; then has the reminders scheduled and goes away.
class PushAgreeDialog final : public engine::Component {
 public:
  static constexpr auto PushAgreeKey = "isPushAgree";

  // Ends without waiting for the answer; `completed` runs after it.
  engine::Routine CorCheckPushNotificationPermission(engine::Action completed);
  void ShowPushAgreeDialog(engine::Action completed);
  void ClickAgreeDialogBtn(bool agreed);
  void InitOnePush(bool enabled);

  inline static engine::Ref<PushAgreeDialog> Instance;

 private:
  void Awake() override;

  PushNotificationManager m_pushManager;
};

}  // namespace Kestrowind::Util
