/*
 * Delivers notifications on Android through a channel, and for development as log lines. Callers
 * wait for the permission routine, then initialise, then add messages with a fire time; neither
 * class keeps state between calls.
 */
#include "shell/push/push_notification.h"

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/routines/wait.h"
#include "foundation/utils/date_time_utils.h"
#include "platform/notifications/notifications.h"

namespace Kestrowind::Util {

using engine::Log;
using engine::Routine;

// Asks for nothing: it waits one frame, so that callers can await it like any other
// implementation.
Routine KWAndroidPushNotification::CorCheckPushNotificationPermission() { co_await engine::NextFrame(); }

// The title is looked up when the message is added, not when it fires, so a change of language in
// between does not reach a message already sent to the platform.
void KWAndroidPushNotification::AddPushNotification(int, FireTime fireTime, const std::string& message) {
  using Channel = platform::NotificationChannel;
  // Must come before Send, because Android shows no notification for a channel that does not
  // exist. Both calls use the same id.
  platform::Notifications::RegisterChannel({.id = NotificationID,
                                            .name = NotificationID,
                                            .description = NotificationID,
                                            .importance = Channel::Importance::High,
                                            .showBadge = true,
                                            .lights = true,
                                            .vibration = true,
                                            .lockScreenVisibility = Channel::Visibility::Public});
  platform::Notifications::Send({.title = engine::Translations::Get("App_Name"),
                                 .text = message,
                                 .smallIcon = "icon_small",
                                 .largeIcon = "icon_large",
                                 .fireTime = fireTime,
                                 .color = {0, 0.73333335f, 1, 1}},
                                NotificationID);
}

Routine KWEditorPushNotification::CorCheckPushNotificationPermission() {
  Log::Debug("[Debug] request notification");
  co_await engine::NextFrame();
}

void KWEditorPushNotification::InitPushNotificationModule(bool) { Log::Debug("[Push] init"); }

// Prints the fire time with its date and seconds, so the whole schedule can be checked in the log
// without waiting for it.
void KWEditorPushNotification::AddPushNotification(int id, FireTime fireTime, const std::string& message) {
  Log::Debug("[Push]", id, " date :", DateTimeUtils::ConvertDateTimeToText(fireTime, "yyyy-MM-dd HH:mm:ss"), " / ",
             message);
}

}  // namespace Kestrowind::Util
