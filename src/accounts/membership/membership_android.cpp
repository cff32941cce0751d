/*
 * Forwards each account operation to the Android account library. Plain queries return the
 * library's value directly. For the others the callback is first stored in `CallbackManager`, and
 * only its identifier goes to the library; the answer later arrives at the message receiver, which
 * hands it back to `CallbackManager`.
 */
#include "accounts/membership/membership_android.h"

#include "accounts/membership/callback_manager.h"
#include "accounts/membership/membership_message_receiver.h"
#include "platform/account/account_library.h"

namespace Kestrowind::Tvz::Platforms {

using KWMembership::Callback::CallbackManager;
using platform::AccountLibrary;

// Makes sure that the object which receives the answers exists before a first request can be sent.
MembershipAndroid::MembershipAndroid() { MembershipMessageReceiver::Instance(); }

bool MembershipAndroid::IsAuthorized() const { return AccountLibrary::isAuthorized(); }

std::string MembershipAndroid::RefreshToken() const { return AccountLibrary::getRefreshToken(); }

std::string MembershipAndroid::UserEmail() const { return AccountLibrary::getUserEmail(); }

int64_t MembershipAndroid::UserId() const { return AccountLibrary::getUserID(); }

void MembershipAndroid::Login(Callback<TVZCallbackResult> callback) {
  // The argument is evaluated before the call, so the callback is already in its table when the
  // library starts to work.
  AccountLibrary::login(CallbackManager::AddAction(std::move(callback)));
}

void MembershipAndroid::Signup(Callback<TVZCallbackResult> callback) {
  AccountLibrary::signup(CallbackManager::AddAction(std::move(callback)));
}

void MembershipAndroid::ShowProfilePage(Callback<TVZCallbackResult> callback) {
  AccountLibrary::profile(CallbackManager::AddAction(std::move(callback)));
}

void MembershipAndroid::FetchUserInfo(Callback<TVZCallbackResult> callback) {
  AccountLibrary::fetchUserInfo(CallbackManager::AddAction(std::move(callback)));
}

void MembershipAndroid::PerformActionWithFreshTokens(Callback<TVZCallbackResult> callback) {
  AccountLibrary::performActionWithFreshTokens(CallbackManager::AddAction(std::move(callback)), true);
}

void MembershipAndroid::ShowKidsLock(Callback<BooleanResultData> callback) {
  // The answer comes as `OnBooleanResultCallback`, which searches the boolean table alone, so the
  // callback must be stored there.
  AccountLibrary::showKidsLock(CallbackManager::AddBooleanResultAction(std::move(callback)));
}

void MembershipAndroid::ShowLogoutConfirmPopupIfNeed(Callback<StatusResultData> callback) {
  // Stored in the status table for the same reason: `OnStatusResult` messages look nowhere else.
  AccountLibrary::showLogoutConfirmPopupIfNeed(CallbackManager::AddStatusResultAction(std::move(callback)));
}

// Takes no callback, so the outcome of the setup is not reported here. The time-out comes from
// this class and not from the config.
void MembershipAndroid::SetupSDK(const TheTolvenzaCompany::Membership::MemebershipSDKConfig& config) {
  AccountLibrary::setupSDK(config.SetupString, config.Store, TIME_OUT, config.IsTestMode, config.AppCMSID,
                           config.ForceLandscapeMode);
}

}  // namespace Kestrowind::Tvz::Platforms
