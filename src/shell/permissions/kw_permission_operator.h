#pragma once

#include "platform/device/resident.h"
#include "platform/permissions/permissions.h"
#include "shell/permissions/kw_permission.h"

class KWPermissionOperator final : public engine::Component {
 public:
  static engine::Ref<KWPermissionOperator> Instance() {
    return &platform::Resident<KWPermissionOperator>("PermissionObj");
  }

  // The request runs on this object, so it is finished even if the caller is gone by then.
  engine::Routine corPermissionRequest(PermissionType type) {
    co_await StartRoutine(kwPermission->corRequestPermission(type));
  }
  PermissionState CheckPermission(PermissionType type) { return kwPermission->CheckPermission(type); }

 private:
  const std::unique_ptr<KWPermission> kwPermission = std::make_unique<KWAndroidPermission>();
};

// For a button that leads to where a denied permission can be granted.
class OpenSettingsHelper final : public engine::Component {
 public:
  void OpenSettings() { platform::Permissions::OpenSettingsPage(); }
};
