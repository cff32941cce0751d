/*
 * Starts the app services and passes events on to analytics. InitRuntime has the services'
 * dependencies checked, and only when the result is Available does StartServices attach the
 * listeners for tokens, messages and dynamic links. Events take a separate path: SendEventLog
 * turns parameters that are not numbers into text before logging them, and on an Amazon build
 * neither it nor SetScreenView sends anything.
 */
#include "shell/analytics/kw_firebase_manager.h"

#include "engine/core/log.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "platform/app_services/analytics.h"
#include "platform/app_services/app_services.h"
#include "shell/analytics/kw_firebase_dynamic_link_reciver.h"
#include "shell/push/kw_fcm_topics_register.h"
#include "shell/remote_config/kw_firebase_remote_config_manager.h"

using engine::Json;
using engine::Log;
using platform::Analytics;
using platform::AppServices;

namespace {

bool IsAmazonBuild() {
  return Kestrowind::Util::EngineEditor::KWSettingAppInfomation::GetCurrentAndroidPlatform() == AndroidPlatform::Amazon;
}

void StartServices(AppServices::Status status) {
  if (status != AppServices::Status::Available) return Log::Error("[Exception] app services unavailable: ", status);
  AppServices& services = AppServices::Default();
  Analytics::SetCollectionEnabled(true);
  services.tokenReceived.AddListener(KWFCMTopicsRegister::OnTokenReceived);
  services.messageReceived.AddListener(KWFCMTopicsRegister::OnMessageReceived);
  services.dynamicLinkReceived.AddListener(KWFirebaseDynamicLinkReciver::OnDynamicLinkRecived);
  KWFirebaseRemoteConfigManager::SetDefaultConfig();
  Analytics::ReportUncaughtExceptionsAsFatal();
}

std::string ParameterText(const Json& value) {
  if (value.IsBool()) return engine::Str(value.Bool());
  // Text and null go through TextOr, because a dump would put quotes around a text and spell null
  // out.
  return value.IsText() || value.IsNull() ? value.TextOr() : value.Dump();
}

}  // namespace

void KWFirebaseManager::InitRuntime() {
  Log::Debug("[Debug] starting the app services");
  AppServices::Default().CheckAndFixDependencies().Then(StartServices);
}

void KWFirebaseManager::SendEventLog(const std::string& eventKey, const Json& diParms) {
  if (IsAmazonBuild()) return;
  // A copy, since the loop replaces values while it walks the members of `diParms`.
  Json parameters = diParms;
  for (const auto& [name, value] : diParms.Members()) {
    Log::Debug(eventKey, " / ", name, " / ", ParameterText(value));
    // Of {"age": 5, "new": true} the 5 stays a number and only the true becomes text.
    if (!value.IsNumber()) parameters.Set(name, ParameterText(value));
  }
  Analytics::LogEvent(eventKey, parameters);
}

void KWFirebaseManager::SetScreenView(const std::string& screenName) {
  if (IsAmazonBuild()) return;
  Analytics::LogEvent(Analytics::kScreenViewEvent, Json().Set(Analytics::kScreenNameParameter, screenName));
}
