/*
 * Passes each question to the Android layer and returns its answer as it is; OpenLink alone adds
 * something, a translated toast when a link cannot be opened.
 */
#include "shell/native/kw_native_manager.h"

#include "engine/assets/translations.h"
#include "platform/device/android.h"
#include "shell/native/kw_native_popup_controller.h"

namespace Kestrowind::Util {

using platform::Android;

bool KWNativeManager::DetectAppInstalled(const std::string& urlscheme) { return Android::CanView(urlscheme); }

bool KWNativeManager::DetectAppInstalledAndOpen(const std::string& urlscheme) { return Android::View(urlscheme); }

bool KWNativeManager::OpenLink(const std::string& url) {
  // Shared by both failures: View takes it for one that shows later, and the code below calls it
  // when View answers false.
  const auto say = [] { KWNativePopupController::ShowToast(engine::Translations::Get("link_not_opened"), false); };
  if (Android::View(url, say)) return true;
  say();
  return false;
}

std::string KWNativeManager::GetCountryCodeFromNative() { return Android::LocaleCountry(); }

std::string KWNativeManager::GetLanguageCodeFromNative() { return Android::LocaleLanguage(); }

std::string KWNativeManager::GetOsVersion() { return Android::OsRelease(); }

}  // namespace Kestrowind::Util
