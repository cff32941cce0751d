#pragma once

#include <memory>

#include "shell/push/push_notification.h"

namespace Kestrowind::Util {

class PushNotificationManager final {
 public:
  static constexpr auto LOCAL_PUSH_ADD_KEY = "local_push_add_key";

  engine::Routine CorCheckPushNotificationPermission() { return Implementation->CorCheckPushNotificationPermission(); }
  void InitRemotePushNotification(bool enabled) { Implementation->InitPushNotificationModule(enabled); }
  // Schedules the five reminders, once in an install. Throws when one cannot be added.
  void SettingBaseLocalNotification();
  void AddLocalPushNotification(int id, IPushNotification::FireTime fireTime, const std::string& message) {
    Implementation->AddPushNotification(id, fireTime, message);
  }

 private:
  const std::unique_ptr<IPushNotification> Implementation = std::make_unique<KWAndroidPushNotification>();
};

}  // namespace Kestrowind::Util
