#pragma once

#include <cstdint>

#include "accounts/membership/results.h"
#include "engine/core/event.h"

namespace TheTolvenzaCompany::Membership {
class MemebershipSDKConfig;
}

namespace Kestrowind::Tvz {

using KWMembership::Data::BooleanResultData;
using KWMembership::Data::Callback;
using KWMembership::Data::RequestType;
using KWMembership::Data::StatusResultData;
using KWMembership::Data::TVZCallbackResult;

class IMembership;

// The facade of the account library. Each callback runs once, on a later frame, and may outlive its scene:
// let it hold `Ref`s, not `this`.
class MembershipManager final {
 public:
  static bool IsAuthorized();
  static std::string RefreshToken();
  static std::string UserEmail();
  static int64_t UserId();

  static void Login(Callback<TVZCallbackResult> callback);
  static void Signup(Callback<TVZCallbackResult> callback);
  static void ShowProfilePage(Callback<TVZCallbackResult> callback);
  static void FetchUserInfo(Callback<TVZCallbackResult> callback);
  static void PerformActionWithFreshTokens(Callback<TVZCallbackResult> callback);
  static void SetupSDK(const TheTolvenzaCompany::Membership::MemebershipSDKConfig& config);
  // The parental gate.
  static void ShowKidsLock(Callback<BooleanResultData> callback);
  static void ShowLogoutConfirmPopupIfNeed(Callback<StatusResultData> callback);

  inline static engine::Event<bool, int> onMoreAppsClosedEvent;
  // Raised when the server refused a signed-in account's refresh and the library signed it out.
  inline static engine::Event<> onSessionEnded;

 private:
  static IMembership& Implementation();
  static void onCloseMoreApps(bool needSync, int platform);
  static Callback<TVZCallbackResult> NoticingTheEnd(Callback<TVZCallbackResult> callback);
};

}  // namespace Kestrowind::Tvz
