#pragma once

#include <cstdint>
#include <string>

namespace Tolvenza::Tvz {

struct UserInfo {
  bool IsAuthorized = false;
  std::string EmailId;
  int64_t UserId = 0;
  std::string RefreshToken;
};

// The app's account operations. Callers of the pages show the parental gate first where they need it.
class KWTVZWrapper final {
 public:
  static bool IsAvailable();
  static void OnLoginPage();
  static void CallbackLogin(bool unused);
  static void OnSignupPage();
  static void CallbackSignup(bool available);
  static void OnShowProfilePage();
  static void CallbackShowProfile(bool available);
  static void OnLogout();
  static void OnGetRefreshToken();
  static void OnStatus();
  // Whether a parent is signed in.
  static bool CheckLoginStatus();
  static UserInfo GetUserInfo();

  // Each of these is behind the parental gate.
  static void OpenLink(std::string url);
  static void OpenPrivacyPolicy();
  static void OpenTerms();
  static void OpenTermsApp();
  static void OpenOLS();

  static void ShowInvailableCountry();
  static void OnCheckGeoIP() {}
};

}  // namespace Tolvenza::Tvz
