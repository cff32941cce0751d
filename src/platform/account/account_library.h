#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The TolvenzaID account library. Each request is answered once, on a later frame, by a message to the object
// "TolvenzaID" that carries the request's identifier.
class AccountLibrary final {
 public:
  static constexpr auto kReceiverName = "TolvenzaID";

  static bool isAuthorized();
  static std::string getRefreshToken();
  static std::string getUserEmail();
  static int64_t getUserID();

  static void setupSDK(const std::string& setupString, int store, int64_t timeout, bool isTestMode,
                       const std::optional<std::string>& appCmsId, bool forceLandscapeMode);

  // Answered by "OnTVZCallback".
  static void login(const std::string& identifier);
  static void signup(const std::string& identifier);
  static void profile(const std::string& identifier);
  static void fetchUserInfo(const std::string& identifier);
  static void performActionWithFreshTokens(const std::string& identifier, bool force);
  // Answered by "OnBooleanResultCallback".
  static void showKidsLock(const std::string& identifier);
  // Answered by "OnStatusResult".
  static void showLogoutConfirmPopupIfNeed(const std::string& identifier);
};

}  // namespace platform
