/*
 * Gives the program one static entry to the account library. Each call goes through
 * `Implementation`, which makes the platform's bridge on first use and sees that a message
 * receiver exists. The two operations that renew account data get their callback wrapped, so that
 * a sign-in ended by the server is announced before the caller hears of the failure.
 */
#include "accounts/membership/membership_manager.h"

#include "accounts/membership/membership_android.h"
#include "accounts/membership/membership_message_receiver.h"
#include "engine/core/log.h"

namespace Kestrowind::Tvz {

std::unique_ptr<IMembership> MembershipSDKFactory::GetMembershipSDK() {
  return std::make_unique<Platforms::MembershipAndroid>();
}

IMembership& MembershipManager::Implementation() {
  // A function static is initialised once, at the first call, so the listener is added a single
  // time; a second one would report each closing twice.
  static const std::unique_ptr<IMembership> bridge = [] {
    MembershipEventManager::onMoreAppsCloseEvent.AddListener(onCloseMoreApps);
    engine::Log::Debug("MembershipManager cons MembershipAndroid");
    return MembershipSDKFactory::GetMembershipSDK();
  }();
  // The bridge belongs to the process, but its receiver to the engine.
  MembershipMessageReceiver::Instance();
  return *bridge;
}

// Passes the receiver's event on as the facade's own, so that listeners depend on this class
// alone.
void MembershipManager::onCloseMoreApps(bool needSync, int platform) {
  engine::Log::Debug("MembershipManager onCloseMoreApps");
  onMoreAppsClosedEvent.Invoke(needSync, platform);
}

void MembershipManager::SetupSDK(const TheTolvenzaCompany::Membership::MemebershipSDKConfig& config) {
  engine::Log::Debug("SetupSDK");
  Implementation().SetupSDK(config);
}

bool MembershipManager::IsAuthorized() { return Implementation().IsAuthorized(); }

std::string MembershipManager::RefreshToken() { return Implementation().RefreshToken(); }

std::string MembershipManager::UserEmail() { return Implementation().UserEmail(); }

int64_t MembershipManager::UserId() { return Implementation().UserId(); }

void MembershipManager::Login(Callback<TVZCallbackResult> callback) { Implementation().Login(std::move(callback)); }

void MembershipManager::Signup(Callback<TVZCallbackResult> callback) { Implementation().Signup(std::move(callback)); }

void MembershipManager::ShowProfilePage(Callback<TVZCallbackResult> callback) {
  Implementation().ShowProfilePage(std::move(callback));
}

void MembershipManager::FetchUserInfo(Callback<TVZCallbackResult> callback) {
  Implementation().FetchUserInfo(NoticingTheEnd(std::move(callback)));
}

void MembershipManager::PerformActionWithFreshTokens(Callback<TVZCallbackResult> callback) {
  Implementation().PerformActionWithFreshTokens(NoticingTheEnd(std::move(callback)));
}

// Wraps a callback so that it also notices the loss of a sign-in. The state is taken now, when the
// request is made, because the library may have cleared it by the time the answer comes.
Callback<TVZCallbackResult> MembershipManager::NoticingTheEnd(Callback<TVZCallbackResult> callback) {
  // A record of the sign-in that names nobody is no sign-in: the family already plays signed out, and what it has
  // won meanwhile is its own, so the refusal of its token ends nothing.
  const bool wasSignedIn = IsAuthorized() && !UserEmail().empty() && UserId() != 0;
  return [wasSignedIn, callback = std::move(callback)](const TVZCallbackResult& tokens) {
    // All three must hold. If a refresh fails but the account is still authorized, nothing is
    // announced; nor is it when the family was signed out before the request.
    if (wasSignedIn && !tokens.Succeeded() && !IsAuthorized()) {
      engine::Log::Warning("The server ended the sign-in; the family plays signed out");
      // Raised before the callback, so listeners have dealt with the lost sign-in by the time the
      // caller continues.
      onSessionEnded.Invoke();
    }
    // A caller may pass an empty callback, and calling an empty `std::function` would throw.
    if (callback) callback(tokens);
  };
}

void MembershipManager::ShowKidsLock(Callback<BooleanResultData> callback) {
  Implementation().ShowKidsLock(std::move(callback));
}

void MembershipManager::ShowLogoutConfirmPopupIfNeed(Callback<StatusResultData> callback) {
  Implementation().ShowLogoutConfirmPopupIfNeed(std::move(callback));
}

}  // namespace Kestrowind::Tvz
