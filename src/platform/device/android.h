#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/objects/component.h"

namespace platform {

// A component that takes the messages sent to its object's name.
class MessageReceiver : public engine::Component {
 public:
  virtual void OnMessage(const std::string& message, const std::string& argument) = 0;
};

// What the app asks of Android, answered from the desktop and the program's options.
class Android final {
 public:
  static std::string LocaleCountry();
  static std::string LocaleLanguage();
  static std::string OsRelease();
  static std::string PackageName();
  // Random, and the same for as long as the data folder lasts.
  static std::string DeviceId();
  static std::string DeviceName();
  static int UtcOffsetSeconds();
  static float DotsPerInch();

  // The data of the intent that opened the app; empty when there is none.
  static std::string LaunchLink();
  static uint64_t FreeBytes();
  // 0 on a device without a soft navigation bar.
  static int NavigationBarHeight();

  // Whether an installed app opens such an address.
  static bool CanView(const std::string& url);
  // False when none does. On the desktop a scheme may be claimed and still find no program to open it;
  // then `failed` runs, on a later frame.
  static bool View(const std::string& url, std::function<void()> failed = {});

  // Reaches the `MessageReceiver` of the named object on a later frame.
  static void SendMessage(std::string objectName, std::string message, std::string argument);
};

// A random version 4 identifier in its 36-character form.
std::string NewGuid();

}  // namespace platform
