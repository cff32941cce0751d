/*
 * Answers whether there is a network and a signed-in user, and holds the country flag.
 */
#include "accounts/wrapper/kw_membership_utils.h"

#include "accounts/membership/membership_manager.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "shell/native/kw_native_popup_controller.h"
#include "shell/patcher/kw_patcher_module.h"

namespace Kestrowind::Tvz {

bool KWMembershipUtils::CheckNetworkState() { return Util::Patcher::KWPatcherModule::IsEnableInternet(); }

bool KWMembershipUtils::IsAuthorized() { return CheckNetworkState() && MembershipManager::IsAuthorized(); }

bool KWMembershipUtils::IsEnableInternet() {
  if (CheckNetworkState()) return true;
  // Shows on every call made offline, so this check suits a user's tap and not a repeated poll.
  Util::KWNativePopupController::ShowPopupNormal("", "network_not_connected", [] {});
  return false;
}

// Asking changes nothing, so the answer stays true until the stored value or the sign-in changes.
bool KWMembershipUtils::IsFirstLogin() { return IsAuthorized() && engine::Prefs::GetInt("kw_first_login") == 0; }

void KWMembershipUtils::SetGeoIP(bool available) {
  // Until the first call the country counts as not available.
  _isAvailableCountry = available;
  engine::Log::Debug("Set Geo IP : ", available);
}

}  // namespace Kestrowind::Tvz
