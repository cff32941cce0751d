/*
 * Defines the interface through which `MembershipManager` reaches a platform's account library,
 * and the factory that makes the bridge. The getters answer at once, while the operations that
 * take a callback deliver their result through it.
 */
#pragma once

#include "accounts/membership/membership_manager.h"
#include "accounts/membership/sdk_config.h"

namespace Kestrowind::Tvz {

// A platform's bridge to the account library. `MembershipManager` tells what each operation does.
class IMembership {
 public:
  // The bridge is owned and destroyed through a pointer to this base, which needs a virtual
  // destructor.
  virtual ~IMembership() = default;

  virtual bool IsAuthorized() const = 0;
  virtual std::string RefreshToken() const = 0;
  virtual std::string UserEmail() const = 0;
  virtual int64_t UserId() const = 0;
  virtual void Login(Callback<TVZCallbackResult> callback) = 0;
  virtual void Signup(Callback<TVZCallbackResult> callback) = 0;
  virtual void ShowProfilePage(Callback<TVZCallbackResult> callback) = 0;
  virtual void FetchUserInfo(Callback<TVZCallbackResult> callback) = 0;
  virtual void PerformActionWithFreshTokens(Callback<TVZCallbackResult> callback) = 0;
  virtual void SetupSDK(const TheTolvenzaCompany::Membership::MemebershipSDKConfig& config) = 0;
  virtual void ShowKidsLock(Callback<BooleanResultData> callback) = 0;
  virtual void ShowLogoutConfirmPopupIfNeed(Callback<StatusResultData> callback) = 0;
};

// The body of `GetMembershipSDK` is in membership_manager.cpp, so this header need not know the
// Android class.
class MembershipSDKFactory final {
 public:
  static std::unique_ptr<IMembership> GetMembershipSDK();
  static std::unique_ptr<IMembership> GetMembershipImpl() { return GetMembershipSDK(); }
};

}  // namespace Kestrowind::Tvz
