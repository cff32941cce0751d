/*
 * Turns the settings JSON into typed fields once, at construction, with a fallback for the flags
 * and the platform.
 */
#include "foundation/settings/kw_project_app_settings.h"

namespace Kestrowind::Util::EngineEditor {

// Internet and network state are required unless the JSON says otherwise; every other flag falls
// back to false. The platform test is exact: "Amazon" selects Amazon, while "amazon" or any other
// text selects Google. The leading "::" is needed there because the member AndroidPlatform hides
// the enum of the same name.
KWProjectAppSettings::KWProjectAppSettings(const engine::Json& json)
    : RequireInternet(json["RequireInternet"].BoolOr(true)),
      RequireNetworkState(json["RequireNetworkState"].BoolOr(true)),
      RequireCamera(json["RequireCamera"].BoolOr(false)),
      RequireRecord(json["RequireRecord"].BoolOr(false)),
      RequireWriteExternal(json["RequireWriteExternal"].BoolOr(false)),
      OptionalInternet(json["OptionalInternet"].BoolOr(false)),
      OptionalNetworkState(json["OptionalNetworkState"].BoolOr(false)),
      OptionalCamera(json["OptionalCamera"].BoolOr(false)),
      OptionalRecord(json["OptionalRecord"].BoolOr(false)),
      OptionalWriteExternal(json["OptionalWriteExternal"].BoolOr(false)),
      AppURLScheme(json["AppURLScheme"].TextOr()),
      MuteEventLog(json["MuteEventLog"].BoolOr(false)),
      appId_amazon(json["appId_amazon"].TextOr()),
      appId_googlemarket(json["appId_googlemarket"].TextOr()),
      appId_appstore(json["appId_appstore"].TextOr()),
      storeId_amazon(json["storeId_amazon"].TextOr()),
      storeId_googlemarket(json["storeId_googlemarket"].TextOr()),
      AndroidPlatform(json["AndroidPlatform"].TextOr() == "Amazon" ? ::AndroidPlatform::Amazon
                                                                   : ::AndroidPlatform::Google) {}

}  // namespace Kestrowind::Util::EngineEditor
