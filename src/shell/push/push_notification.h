/*
 * Puts one interface between the notification code and the platform, with one class that sends and
 * one that logs. The owner awaits the permission check, passes the user's choice to
 * InitPushNotificationModule, and then adds messages.
 */
#pragma once

#include <chrono>
#include <string>

#include "engine/routines/routine.h"

namespace Kestrowind::Util {

class IPushNotification {
 public:
  using FireTime = std::chrono::local_seconds;

  // PushNotificationManager deletes its implementation through this base type, which needs a
  // virtual destructor.
  virtual ~IPushNotification() = default;
  virtual engine::Routine CorCheckPushNotificationPermission() = 0;
  virtual void InitPushNotificationModule(bool enabled) = 0;
  virtual bool IsPushEnabled() const = 0;
  // `fireTime` is local clock time in whole seconds and carries no time zone.
  virtual void AddPushNotification(int id, FireTime fireTime, const std::string& message) = 0;
};

class KWAndroidPushNotification final : public IPushNotification {
 public:
  // Serves as the channel's id, name and description; Send gets the same text, which ties a
  // message to its channel.
  static constexpr auto NotificationID = "Tolvenza";

  engine::Routine CorCheckPushNotificationPermission() override;
  void InitPushNotificationModule(bool) override {}
  bool IsPushEnabled() const override { return true; }
  void AddPushNotification(int id, FireTime fireTime, const std::string& message) override;
};

// For development: it only logs.
class KWEditorPushNotification final : public IPushNotification {
 public:
  engine::Routine CorCheckPushNotificationPermission() override;
  void InitPushNotificationModule(bool enabled) override;
  bool IsPushEnabled() const override { return true; }
  void AddPushNotification(int id, FireTime fireTime, const std::string& message) override;
};

}  // namespace Kestrowind::Util
