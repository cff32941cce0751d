#include "shell/native/kw_native_manager.h"

#include "platform/device/android.h"

namespace Kestrowind::Util {

using platform::Android;

bool KWNativeManager::DetectAppInstalled(const std::string& urlscheme) { return Android::CanView(urlscheme); }

bool KWNativeManager::DetectAppInstalledAndOpen(const std::string& urlscheme) { return Android::View(urlscheme); }

std::string KWNativeManager::GetCountryCodeFromNative() { return Android::LocaleCountry(); }

std::string KWNativeManager::GetLanguageCodeFromNative() { return Android::LocaleLanguage(); }

std::string KWNativeManager::GetOsVersion() { return Android::OsRelease(); }

}  // namespace Kestrowind::Util
