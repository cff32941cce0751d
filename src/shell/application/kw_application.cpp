/*
 * Brings the app up on the root's first frame: Start settles the platform object, then reports the
 * launch, then sets up the membership SDK. AppFirstOpen and InitSDK each catch and log their own
 * standard exceptions, so such a failure in the first does not keep the second from running.
 */
#include "shell/application/kw_application.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/membership/sdk_config.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "foundation/utils/date_time_utils.h"
#include "shell/application/kw_android_application.h"
#include "shell/event_log/kw_log_sender.h"

namespace Kestrowind::Util {

using engine::Log;
using engine::Prefs;

void KWApplication::InitApplication() { Log::Debug(Instance()->Owner().Name(), " is init."); }

IKWApplication& KWApplication::Platform() {
  IKWApplication* chosen = Instance()->application;
  return chosen ? *chosen : *KWAndroidApplication::Instance();
}

void KWApplication::Start() {
  // An object assigned before this frame is kept, because Platform prefers it to the Android one.
  application = &Platform();
  AppFirstOpen();
  InitSDK();
}

void KWApplication::AppFirstOpen() try {
  KWLogSender::Post("start_app", engine::Json::Object());
  KWLogSender::Post("start_app");
  if (Prefs::GetInt("isFirstOpenApp") != 0) return;
  KWLogSender::Post("ubid");
  // Set after the post, so if posting throws, the flag stays 0 and the next launch counts as the
  // first again.
  Prefs::SetInt("isFirstOpenApp", 1);
  Prefs::SetString("isFirstOpenAppTime", DateTimeUtils::ConvertDateTimeToText(DateTimeUtils::Now(), "yyyyMMddHHmmss"));
} catch (const std::exception& failure) {
  Log::Error(failure.what());
}

void KWApplication::InitSDK() try {
  const auto config = TheTolvenzaCompany::Membership::SDKConfigFactory::GetMembershipSDKConfiguration();
  config->Store = static_cast<int>(EngineEditor::KWSettingAppInfomation::GetCurrentAndroidPlatform());
  config->IsTestMode = false;
  config->SetupString = engine::Settings::Text("account_setup");
  Tvz::MembershipManager::SetupSDK(*config);
} catch (const std::exception& failure) {
  Log::Error("[Exception] ", failure.what());
}

}  // namespace Kestrowind::Util
