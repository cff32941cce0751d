/*
 * Fetches the remote settings, activates them, and reads them by key as a number, text or flag.
 * SetDefaultConfig registers an empty set of defaults and goes on to the fetch; the getters turn
 * the type that arrived into the one asked for.
 */
#include "shell/remote_config/kw_firebase_remote_config_manager.h"

#include "engine/core/log.h"
#include "platform/app_services/app_services.h"

using engine::Json;
using engine::Task;
using platform::AppServices;

Task<> KWFirebaseRemoteConfigManager::SetDefaultConfig() {
  const Json noDefaults = Json::Object();
  co_await AppServices::Default().SetRemoteDefaults(noDefaults);
  co_await FetchDataAsync();
}

Task<> KWFirebaseRemoteConfigManager::FetchDataAsync() {
  bool faulted = false;
  try {
    co_await AppServices::Default().FetchRemoteValues();
  } catch (const std::exception&) {
    // A failed fetch ends here, so awaiting callers go on as usual without a network; the
    // activation below runs all the same.
    faulted = true;
  }
  engine::Log::Debug("FetchAsync::IsCompleted:True IsCanceled:False IsFaulted:", faulted,
                     " Status:", faulted ? "Faulted" : "RanToCompletion");
  AppServices::Default().ActivateRemoteValues();
}

// Takes the number 12 and the text `12` alike; text that is no number gives 0.
int64_t KWFirebaseRemoteConfigManager::GetIntValue(const std::string& key) {
  const Json& value = AppServices::Default().RemoteValue(key);
  return value.IsInteger() ? value.Int64() : engine::ParseInt(value.TextOr()).value_or(0);
}

// A value of another type becomes its JSON text: the number 3 gives `3`, the flag true gives
// `true`.
std::string KWFirebaseRemoteConfigManager::GetStringValue(const std::string& key) {
  const Json& value = AppServices::Default().RemoteValue(key);
  return value.IsText() || value.IsNull() ? value.TextOr() : value.Dump();
}

// Goes through the text, so true, 1 and the texts `true` and `1` all count, while `True` or `yes`
// gives false.
bool KWFirebaseRemoteConfigManager::GetBooleanValue(const std::string& key) {
  const std::string text = GetStringValue(key);
  return text == "true" || text == "1";
}
