#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/objects/component.h"
#include "engine/routines/task.h"

namespace platform {

// Remote values, push messaging and dynamic links, all kept on this machine. Tasks end on a later frame.
class AppServices final : public engine::Component {
 public:
  enum class Status { Available, StorageUnavailable };

  static AppServices& Default();
  // When the services are available, the push token and a launch link from the web are delivered soon after.
  engine::Task<Status> CheckAndFixDependencies();

  engine::Task<> SetRemoteDefaults(engine::Json defaults);
  // Takes the setting "remote_config"; its values count once they are activated.
  engine::Task<> FetchRemoteValues();
  void ActivateRemoteValues() { _active = _fetched; }
  // Null for a key with neither a remote nor a default value.
  const engine::Json& RemoteValue(const std::string& key) const;

  // These fail for a name that is not a topic's, and while there is no network.
  engine::Task<> Subscribe(std::string topic) { return SetSubscribed(std::move(topic), true); }
  engine::Task<> Unsubscribe(std::string topic) { return SetSubscribed(std::move(topic), false); }

  engine::Event<const std::string&> tokenReceived;
  // With the sender. No server pushes to this machine.
  engine::Event<const std::string&> messageReceived;
  engine::Event<const std::string&> dynamicLinkReceived;

 private:
  engine::Task<> SetSubscribed(std::string topic, bool subscribed);
  engine::Task<> Deliver();

  engine::Json _defaults;
  engine::Json _fetched;
  engine::Json _active;
};

}  // namespace platform
