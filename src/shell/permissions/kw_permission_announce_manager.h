/*
 * Gives the permission kinds as numbers, names the Android permissions behind four of them, and
 * declares the request for each platform.
 */
#pragma once

#include "platform/permissions/permissions.h"

namespace Kestrowind::Util {

namespace AndroidPermissionString {
inline constexpr auto Camera = platform::Permissions::kCamera;
inline constexpr auto StorageWrite = platform::Permissions::kStorageWrite;
inline constexpr auto StorageRead = platform::Permissions::kStorageRead;
inline constexpr auto Mic = platform::Permissions::kMicrophone;
}  // namespace AndroidPermissionString

// Each value is a bit of its own, so a set fits in one integer: Camera with StorageWrite is 5.
enum class KWPermissionDefine {
  Camera = 1,
  Mic = 2,
  StorageWrite = 4,
  StorageRead = 8,
  Notification = 16,
  DeviceConnect = 32,
  Network = 64,
};

class KWPermissionAnnounceManager final {
 public:
  // Does nothing for a permission that Android grants without asking.
  static void RequestPermissionAndroid(KWPermissionDefine permission);
  static void RequestPermissionIOS() {}
};

}  // namespace Kestrowind::Util
