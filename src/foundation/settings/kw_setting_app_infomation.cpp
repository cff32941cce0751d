/*
 * Answers questions about this build and device from the settings asset, the screen and the
 * platform. The asset and the device type are each worked out on first use and then kept in static
 * members. GetPatcherUrl combines these answers into one address.
 */
#include "foundation/settings/kw_setting_app_infomation.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/runtime/screen.h"
#include "engine/storage/settings.h"
#include "shell/application/kw_application.h"

namespace Kestrowind::Util::EngineEditor {
namespace {

bool UsesTestVersionServer() {
  try {
    return KWApplication::Platform().IsTestMode();
  } catch (const std::exception& failure) {
    // A platform that cannot be asked counts as test mode, so the address then uses
    // "version_test_root".
    engine::Log::Error("KWApplication exception : ", failure.what());
    return true;
  }
}

}  // namespace

KWProjectAppSettings& KWSettingAppInfomation::Instance() {
  if (!instance) instance = engine::Assets::Get<decltype(instance)>(KWProjectAppSettings::assetName);
  return *instance;
}

std::string KWSettingAppInfomation::GetAppId() {
  return GetCurrentAndroidPlatform() == AndroidPlatform::Amazon ? Instance().appId_amazon
                                                                : Instance().appId_googlemarket;
}

std::string KWSettingAppInfomation::GetstoreId() {
  return GetCurrentAndroidPlatform() == AndroidPlatform::Amazon ? Instance().storeId_amazon
                                                                : Instance().storeId_googlemarket;
}

DeviceType KWSettingAppInfomation::GetdeviceType() {
  if (deviceType == DeviceType::Undecided) {
    const auto [width, height] = engine::Screen::Size();
    // Both conditions must hold: 2048 x 1536 has a ratio of about 1.33 and is a tablet, 2400 x
    // 1080 with about 2.2 is a phone. A width of 1000 or less means phone at any ratio.
    const bool isTablet = width > 1000 && std::max(width, height) / std::min(width, height) < 1.6161617f;
    deviceType = isTablet ? DeviceType::Tablet : DeviceType::Phone;
  }
  return deviceType;
}

std::string KWSettingAppInfomation::GetPatcherUrl() {
  const char* device = GetdeviceType() == DeviceType::Tablet ? "tablet" : "phone";
  const std::string root = engine::Settings::Text(UsesTestVersionServer() ? "version_test_root" : "version_root");
  // App id "abc" on a tablet gives the root followed by "/abc_tablet".
  return engine::Str(root, "/", GetAppId(), "_", device);
}

}  // namespace Kestrowind::Util::EngineEditor
