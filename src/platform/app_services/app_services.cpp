/*
 * Stands in for remote configuration, push topics and links with values held on the device.
 * CheckAndFixDependencies prepares the storage folder and starts Deliver, which sends the token
 * and the launch link through events. Remote values pass through two stages, fetched and then
 * active, with the defaults behind them. Failures of the other tasks reach the awaiting caller as
 * exceptions.
 */
#include "platform/app_services/app_services.h"

#include "engine/core/strings.h"
#include "engine/routines/wait.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "platform/device/android.h"
#include "platform/device/resident.h"
#include "platform/device/system_store.h"

namespace platform {

using namespace engine;

AppServices& AppServices::Default() { return Resident<AppServices>("AppServices"); }

Task<AppServices::Status> AppServices::CheckAndFixDependencies() {
  co_await NextFrame();
  // A data folder that cannot be written has been reported once already; the services run and keep nothing.
  if (Files::CanWrite() && !Files::MakeFolder(SystemStore::PathOf(""))) co_return Status::StorageUnavailable;
  // Not awaited: the status is returned first, and the delivery runs on by itself.
  Deliver();
  co_return Status::Available;
}

Task<> AppServices::Deliver() {
  // Whoever awaited the check attaches its handlers first.
  co_await RealSeconds(0.1);
  // Derived from the device id, so the token stays the same as long as that id is stored.
  tokenReceived.Invoke(HashOf("push " + Android::DeviceId()));
  const std::string link = Android::LaunchLink();
  if (link.starts_with("https://") || link.starts_with("http://")) dynamicLinkReceived.Invoke(link);
}

Task<> AppServices::SetRemoteDefaults(Json defaults) {
  co_await NextFrame();
  _defaults = std::move(defaults);
}

Task<> AppServices::FetchRemoteValues() {
  co_await NextFrame();
  if (!Web::Reachable()) throw std::runtime_error("no network");
  // Kept apart from the active values, so a fetch alone changes nothing that RemoteValue returns.
  _fetched = Settings::Get("remote_config");
}

const Json& AppServices::RemoteValue(const std::string& key) const {
  // The reference points into these members, so do not hold it across ActivateRemoteValues or
  // SetRemoteDefaults.
  return _active.Has(key) ? _active[key] : _defaults[key];
}

Task<> AppServices::SetSubscribed(std::string topic, bool subscribed) {
  co_await NextFrame();
  if (!Web::Reachable()) throw std::runtime_error("no network");
  // A name that escaping would change is refused: "news" passes, "my news" does not.
  if (topic.empty() || EscapeUrl(topic) != topic) throw std::runtime_error("not a topic name: " + topic);
  std::vector<Json> topics = SystemStore::Read("push_topics").Items();
  // Removing the topic first keeps it from being listed twice, and makes unsubscribing from an
  // unlisted topic harmless.
  std::erase(topics, Json(topic));
  if (subscribed) topics.emplace_back(topic);
  if (!SystemStore::Write("push_topics", Json::Array(topics))) throw std::runtime_error("the topics cannot be stored");
}

}  // namespace platform
