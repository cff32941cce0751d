#pragma once

#include <chrono>
#include <string>

#include "engine/core/math.h"

namespace platform {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret = -1, Private = 0, Public = 1 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool showBadge = false;
  bool lights = false;
  bool vibration = false;
  Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
  std::string title;
  std::string text;
  // Keys of sprites.
  std::string smallIcon;
  std::string largeIcon;
  // On the clock of wherever the device is by then.
  std::chrono::local_seconds fireTime;
  engine::Color color;
};

// Local notifications. Each is stored, and shown once as a banner (the object "Notification") when it is due
// while the app runs, or else at the app's next start.
class Notifications final {
 public:
  // Starts watching for what earlier runs have stored.
  static void Start();
  static void RegisterChannel(const NotificationChannel& channel);
  // Throws for a channel that is not registered, and when the notification cannot be stored.
  static void Send(const Notification& notification, const std::string& channelId);
};

}  // namespace platform
