#pragma once

namespace Kestrowind::Tvz {

class KWMembershipUtils final {
 public:
  static bool CheckNetworkState();
  // Online and signed in.
  static bool IsAuthorized();
  // As `CheckNetworkState`, but tells the user when there is no network.
  static bool IsEnableInternet();
  static bool IsFirstLogin();
  static void ActionFirstLogin() {}
  static void SetGeoIP(bool available);
  static bool isAvailableCountry() { return _isAvailableCountry; }

 private:
  inline static bool _isAvailableCountry = false;
};

}  // namespace Kestrowind::Tvz
