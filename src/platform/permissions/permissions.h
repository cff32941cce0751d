#pragma once

#include <string>

#include "engine/routines/task.h"

namespace platform {

// Runtime permissions, by their Android names. The user is asked once; after that only the settings page
// changes the answer.
class Permissions final {
 public:
  static constexpr auto kCamera = "android.permission.CAMERA";
  static constexpr auto kMicrophone = "android.permission.RECORD_AUDIO";
  static constexpr auto kStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr auto kStorageRead = "android.permission.READ_EXTERNAL_STORAGE";

  static bool IsGranted(const std::string& permission);
  static bool WasAsked(const std::string& permission);
  // Answers whether the permission is granted, on a later frame.
  static engine::Task<bool> Request(std::string permission);
  // The app is told that it is paused while the page is open, and resumed when it closes.
  static void OpenSettingsPage();
};

}  // namespace platform
