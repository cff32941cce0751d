/*
 * Maps one permission value to the Android request for it, without waiting for the user's answer.
 */
#include "shell/permissions/kw_permission_announce_manager.h"

namespace Kestrowind::Util {

void KWPermissionAnnounceManager::RequestPermissionAndroid(KWPermissionDefine permission) {
  using platform::Permissions;
  // The tests are for equality, so a combined value such as 3 (Camera with Mic) requests nothing.
  if (permission == KWPermissionDefine::Camera) Permissions::Request(AndroidPermissionString::Camera);
  if (permission == KWPermissionDefine::Mic) Permissions::Request(AndroidPermissionString::Mic);
  if (permission == KWPermissionDefine::StorageWrite) Permissions::Request(AndroidPermissionString::StorageWrite);
  if (permission == KWPermissionDefine::StorageRead) Permissions::Request(AndroidPermissionString::StorageRead);
}

}  // namespace Kestrowind::Util
