#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/core/json.h"

enum class AndroidPlatform { Google, Amazon };
enum class DeviceType { Phone, Tablet, Undecided };

namespace Kestrowind::Util::EngineEditor {

// The values of this build: content/bundles/foundation/root/KWSettingAppInfo.json.
struct KWProjectAppSettings final : engine::DataAsset {
  static constexpr const char* assetName = "KWSettingAppInfo";

  explicit KWProjectAppSettings(const engine::Json& json);

  bool RequireInternet, RequireNetworkState, RequireCamera, RequireRecord, RequireWriteExternal;
  bool OptionalInternet, OptionalNetworkState, OptionalCamera, OptionalRecord, OptionalWriteExternal;
  std::string AppURLScheme;
  bool MuteEventLog;
  std::string appId_amazon, appId_googlemarket, appId_appstore;
  std::string storeId_amazon, storeId_googlemarket;
  ::AndroidPlatform AndroidPlatform;
};

// Whoever signs a release fills these in on their own machine. They stay empty in the repository.
struct KWProjectSettingConfig final {
  struct Keystore {
    const char* password = "";
    const char* keyAliasName = "";
    const char* keyAliasPassword = "";
  };

  Keystore google;
  Keystore amazon;
  const char* appleTeamId = "";
};

}  // namespace Kestrowind::Util::EngineEditor
