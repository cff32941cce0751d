/*
 * Carries account operations from the buttons to MembershipManager, and from there to the profile,
 * the progress and the scenes. The login, sign-up and profile buttons check the network before a
 * page opens, and a login or sign-up goes on to ProfileManager::InitProfile. The class holds no
 * state of its own: the sign-in is read from MembershipManager each time.
 */
#include "accounts/wrapper/kw_tvz_wrapper.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/wrapper/kw_membership_utils.h"
#include "engine/core/log.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "lessons/progress/activity_progress_manager.h"
#include "shell/application/service_addresses.h"
#include "shell/native/kw_native_manager.h"
#include "shell/native/kw_native_popup_controller.h"

namespace Tolvenza::Tvz {

using namespace Kestrowind::Tvz;
using engine::Log;

// This is no silent check: offline it also shows the network pop-up, so callers need not tell the
// user.
bool KWTVZWrapper::IsAvailable() { return KWMembershipUtils::IsEnableInternet(); }

void KWTVZWrapper::OnLoginPage() {
  if (IsAvailable()) CallbackLogin(false);
}

// Does not look at the network itself; OnLoginPage does so before. A sign-in that fails leaves the
// held profile alone.
void KWTVZWrapper::CallbackLogin(bool) {
  MembershipManager::Login([](const TVZCallbackResult& result) {
    if (result.Succeeded()) ProfileManager::Instance()->InitProfile();
  });
}

void KWTVZWrapper::OnSignupPage() { CallbackSignup(IsAvailable()); }

void KWTVZWrapper::CallbackSignup(bool available) {
  // The result is not read, because InitProfile itself stops when nobody is signed in. The held
  // profile is dropped either way.
  if (available) MembershipManager::Signup([](const TVZCallbackResult&) { ProfileManager::Instance()->InitProfile(); });
}

void KWTVZWrapper::OnShowProfilePage() { CallbackShowProfile(IsAvailable()); }

void KWTVZWrapper::CallbackShowProfile(bool available) {
  if (available) MembershipManager::ShowProfilePage([](const TVZCallbackResult&) {});
}

void KWTVZWrapper::OnLogout() {
  // `wasSignedIn` is read before the pop-up opens. Compared with the state in the callback, it
  // tells a real sign-out from one that was refused.
  MembershipManager::ShowLogoutConfirmPopupIfNeed([wasSignedIn = CheckLoginStatus()](const StatusResultData&) {
    // The progress on the device is the account's, and goes only with it.
    if (wasSignedIn && !CheckLoginStatus())
      _1_Activity::Framework::Common::ActivityProgressManager::Instance()->ResetProgressData();
    // Runs whether or not the sign-out took place.
    TheTolvenzaCompany::Util::SceneLoader::SceneLoader::Instance()->LoadScene(CommonConstant::SceneLogin);
  });
}

void KWTVZWrapper::OnGetRefreshToken() {
  MembershipManager::PerformActionWithFreshTokens([](const TVZCallbackResult& result) {
    Log::Debug("OnGetRefreshToken !!");
    Log::Debug("success = ", result.success);
  });
}

void KWTVZWrapper::OnStatus() {
  const UserInfo user = GetUserInfo();
  Log::Debug("authorized: ", user.IsAuthorized, ", e-mail: ", user.EmailId, ", user id: ", user.UserId);
}

bool KWTVZWrapper::CheckLoginStatus() {
  // Asks for more than IsAuthorized: an authorized session with user id 0, or without an e-mail or
  // refresh token, counts as signed out. Unlike KWMembershipUtils::IsAuthorized, it does not ask
  // for a network.
  return MembershipManager::IsAuthorized() && !MembershipManager::UserEmail().empty() &&
         MembershipManager::UserId() != 0 && !MembershipManager::RefreshToken().empty();
}

UserInfo KWTVZWrapper::GetUserInfo() {
  // Filled by position, so the order must follow the fields of UserInfo.
  return {MembershipManager::IsAuthorized(), MembershipManager::UserEmail(), MembershipManager::UserId(),
          MembershipManager::RefreshToken()};
}

void KWTVZWrapper::OpenLink(std::string url) {
  // The callback owns the address, because the parent's answer can come after OpenLink has
  // returned. Without a passed gate nothing opens.
  MembershipManager::ShowKidsLock([url = std::move(url)](const BooleanResultData& gate) {
    if (gate.result) Kestrowind::Util::KWNativeManager::OpenLink(url);
  });
}

void KWTVZWrapper::OpenPrivacyPolicy() { OpenLink(ServiceAddresses::PrivacyPolicy()); }

void KWTVZWrapper::OpenTerms() { OpenLink(ServiceAddresses::Terms()); }

void KWTVZWrapper::OpenTermsApp() { OpenLink(ServiceAddresses::AppTerms()); }

void KWTVZWrapper::OpenOLS() { OpenLink(ServiceAddresses::Licenses()); }

void KWTVZWrapper::ShowInvailableCountry() {
  Kestrowind::Util::KWNativePopupController::ShowPopupCustom("", "Not available in your country.", {}, {}, [] {});
}

}  // namespace Tolvenza::Tvz
