#pragma once

#include <memory>
#include <string>

#include "foundation/settings/kw_project_app_settings.h"

namespace Kestrowind::Util::EngineEditor {

// The settings asset, and what follows from it.
class KWSettingAppInfomation final {
 public:
  static KWProjectAppSettings& Instance();

  static AndroidPlatform GetCurrentAndroidPlatform() { return Instance().AndroidPlatform; }
  static std::string GetAppId();
  static std::string GetstoreId();

  // Decided once in a run.
  static DeviceType GetdeviceType();

  // The address of the version file, below the setting "version_root" or "version_test_root".
  static std::string GetPatcherUrl();

 private:
  static inline std::shared_ptr<KWProjectAppSettings> instance;
  static inline DeviceType deviceType = DeviceType::Undecided;
};

}  // namespace Kestrowind::Util::EngineEditor
