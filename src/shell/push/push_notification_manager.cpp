#include "shell/push/push_notification_manager.h"

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "shell/application/local_time.h"

namespace Kestrowind::Util {

void PushNotificationManager::SettingBaseLocalNotification() try {
  if (engine::Prefs::HasKey(LOCAL_PUSH_ADD_KEY)) return;
  int id = 0;
  for (const int days : {1, 3, 5, 7, 14}) {
    AddLocalPushNotification(++id, MorningIn(days), engine::Translations::Get(engine::Str("local_noti_day", days)));
  }
  engine::Prefs::SetInt(LOCAL_PUSH_ADD_KEY, 1);
} catch (const std::exception& failure) {
  engine::Log::Error(failure.what());
  throw std::runtime_error("Faild register local notification");
}

}  // namespace Kestrowind::Util
