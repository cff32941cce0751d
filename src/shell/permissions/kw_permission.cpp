/*
 * Requests an Android permission and stores the outcome as a preference, because IsGranted alone
 * cannot tell a refusal from a permission that was never requested.
 */
#include "shell/permissions/kw_permission.h"

#include <array>

#include "engine/storage/prefs.h"
#include "platform/permissions/permissions.h"

using platform::Permissions;

namespace {

struct PermissionNames {
  const char* android;
  const char* preference;
};

// ATT has the value 3, past the end of the three names, where at() would throw; both callers deal
// with it before they come here.
PermissionNames NamesOf(PermissionType type) {
  constexpr std::array<PermissionNames, 3> names{
      {{Permissions::kCamera, "Camera"}, {Permissions::kMicrophone, "Mic"}, {Permissions::kStorageWrite, "Storage"}}};
  return names.at(static_cast<size_t>(type));
}

}  // namespace

engine::Routine KWAndroidPermission::corRequestPermission(PermissionType type) {
  if (type == PermissionType::ATT) co_return;
  const PermissionNames names = NamesOf(type);
  if (!Permissions::IsGranted(names.android)) co_await Permissions::Request(names.android);
  engine::Prefs::SetInt(names.preference, Permissions::IsGranted(names.android));
}

PermissionState KWAndroidPermission::CheckPermission(PermissionType type) {
  // Outside the 0 and 1 that a request stores, so the default cannot be mistaken for an answer.
  constexpr int neverAsked = 2;
  if (type == PermissionType::ATT || Permissions::IsGranted(NamesOf(type).android)) return PermissionState::Granted;
  return engine::Prefs::GetInt(NamesOf(type).preference, neverAsked) == neverAsked ? PermissionState::ShouldAsk
                                                                                   : PermissionState::Denied;
}
