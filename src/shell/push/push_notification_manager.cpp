/*
 * Adds reminders for 9:00 on days 1, 3, 5, 7 and 14 from now, with ids 1 to 5: on a Monday at
 * 22:30, the first is for Tuesday 9:00.
 */
#include "shell/push/push_notification_manager.h"

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/utils/date_time_utils.h"

namespace Kestrowind::Util {

void PushNotificationManager::SettingBaseLocalNotification() try {
  if (engine::Prefs::HasKey(LOCAL_PUSH_ADD_KEY)) return;
  const DateTime now = DateTimeUtils::Now();
  int id = 0;
  for (const int days : {1, 3, 5, 7, 14}) {
    const DateTime morning = DateTimeUtils::SetHWSDateTime(now + std::chrono::days(days), 9, 0, 0);
    AddLocalPushNotification(++id, morning, engine::Translations::Get(engine::Str("local_noti_day", days)));
  }
  // Set only after the last reminder, so after a failure the key stays unset and the next call
  // starts again from the first.
  engine::Prefs::SetInt(LOCAL_PUSH_ADD_KEY, 1);
} catch (const std::exception& failure) {
  engine::Log::Error(failure.what());
  // The cause is only in the log; callers get this fixed text.
  throw std::runtime_error("Faild register local notification");
}

}  // namespace Kestrowind::Util
