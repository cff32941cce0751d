#pragma once

#include <string>

namespace Kestrowind::Util {

// Facts of the operating system.
class KWNativeManager final {
 public:
  static bool DetectAppInstalled(const std::string& urlscheme);
  static bool DetectAppInstalledAndOpen(const std::string& urlscheme);
  static std::string GetCountryCodeFromNative();
  static std::string GetLanguageCodeFromNative();
  static std::string GetOsVersion();
};

}  // namespace Kestrowind::Util
