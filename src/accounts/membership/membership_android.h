/*
 * Declares the Android bridge to the account library, which holds no state of its own: waiting
 * callbacks live in `CallbackManager`, and everything else is asked of the library each time.
 */
#pragma once

#include "accounts/membership/imembership.h"

namespace Kestrowind::Tvz::Platforms {

class MembershipAndroid final : public IMembership {
 public:
  // Handed to the library on every setup; the config has no field to override it.
  static constexpr int64_t TIME_OUT = 10;

  // Also brings the message receiver into being, without which answers would have nowhere to
  // arrive.
  MembershipAndroid();

  bool IsAuthorized() const override;
  std::string RefreshToken() const override;
  std::string UserEmail() const override;
  int64_t UserId() const override;
  void Login(Callback<TVZCallbackResult> callback) override;
  void Signup(Callback<TVZCallbackResult> callback) override;
  void ShowProfilePage(Callback<TVZCallbackResult> callback) override;
  void FetchUserInfo(Callback<TVZCallbackResult> callback) override;
  void PerformActionWithFreshTokens(Callback<TVZCallbackResult> callback) override;
  void SetupSDK(const TheTolvenzaCompany::Membership::MemebershipSDKConfig& config) override;
  void ShowKidsLock(Callback<BooleanResultData> callback) override;
  void ShowLogoutConfirmPopupIfNeed(Callback<StatusResultData> callback) override;
};

}  // namespace Kestrowind::Tvz::Platforms
