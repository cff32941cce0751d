#pragma once

#include <string>

namespace Kestrowind::Util {

// Facts of the operating system.
class KWNativeManager final {
 public:
  static bool DetectAppInstalled(const std::string& urlscheme);
  static bool DetectAppInstalledAndOpen(const std::string& urlscheme);
  // Opens the address; when nothing on the device can open it, a toast says so. False when that was known at
  // once, true when it was handed on (a later failure still brings the toast).
  static bool OpenLink(const std::string& url);
  static std::string GetCountryCodeFromNative();
  static std::string GetLanguageCodeFromNative();
  static std::string GetOsVersion();
};

}  // namespace Kestrowind::Util
