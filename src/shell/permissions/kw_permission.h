/*
 * Defines the permission kinds, their states and the interface through which a caller requests one
 * and reads its state.
 */
#pragma once

#include "engine/routines/routine.h"

// NamesOf uses the value as an index, so its table has to keep this order.
enum class PermissionType { Camera, Mic, Storage, ATT };
enum class PermissionState { Denied, Granted, ShouldAsk };

class KWPermission {
 public:
  virtual ~KWPermission() = default;
  virtual engine::Routine corRequestPermission(PermissionType type) = 0;
  virtual PermissionState CheckPermission(PermissionType type) = 0;
};

// Android has no tracking permission, so `ATT` counts as granted.
class KWAndroidPermission final : public KWPermission {
 public:
  engine::Routine corRequestPermission(PermissionType type) override;
  PermissionState CheckPermission(PermissionType type) override;
};
