/*
 * Reads free storage, launch link and navigation bar height from the Android device; the link is
 * read at the start and again whenever a pause ends.
 */
#include "shell/application/kw_android_application.h"

#include "engine/runtime/application.h"
#include "platform/device/android.h"

namespace Kestrowind::Util {

std::string KWAndroidApplication::GetDataPath() const {
  return engine::Application::PersistentDataPath() + "/DLC/gals/";
}

bool KWAndroidApplication::CheckAvailableStorageSpace(uint64_t checkSize) const {
  // More than twice the size, written so that a huge size cannot overflow.
  const uint64_t free = platform::Android::FreeBytes();
  // With 100 bytes asked for, 201 free bytes pass (101 > 100) and 200 do not; the first test keeps
  // the subtraction from wrapping.
  return free > checkSize && free - checkSize > checkSize;
}

void KWAndroidApplication::Start() {
  deepLinkURL = platform::Android::LaunchLink();
  SetSoftNaviInfo();
}

void KWAndroidApplication::OnApplicationPause(bool paused) {
  if (!paused) deepLinkURL = platform::Android::LaunchLink();
}

void KWAndroidApplication::SetSoftNaviInfo() { nSoftNaviHeight = platform::Android::NavigationBarHeight(); }

}  // namespace Kestrowind::Util
