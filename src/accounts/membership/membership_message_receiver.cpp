/*
 * Receives the account library's messages on one object that outlives scene changes, and sends
 * each by its name to the matching handler.
 */
#include "accounts/membership/membership_message_receiver.h"

#include "accounts/membership/callback_manager.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/objects/object.h"
#include "platform/account/account_library.h"

namespace Kestrowind::Tvz {

engine::Ref<MembershipMessageReceiver> MembershipMessageReceiver::Instance() {
  // Only `Awake` sets `instance`. The object must carry this name, because the library addresses
  // its messages to it.
  if (!instance) engine::Object::Create(platform::AccountLibrary::kReceiverName)->Add<MembershipMessageReceiver>();
  return instance;
}

void MembershipMessageReceiver::Awake() {
  const engine::Ref<engine::Object> object = &Owner();
  // A second receiver removes its own object and leaves the first in charge.
  if (instance) return engine::Destroy(object);
  instance = this;
  engine::KeepAcrossScenes(object);
}

// The names must match the library's exactly; note that the status message has no "Callback"
// ending. An unknown name is only logged.
void MembershipMessageReceiver::OnMessage(const std::string& message, const std::string& argument) {
  using KWMembership::Callback::CallbackManager;
  if (message == "OnTVZCallback") return CallbackManager::TVZCallback(argument);
  if (message == "OnAndroidTVZCallback") return CallbackManager::AndroidTVZCallback(argument);
  if (message == "OnBooleanResultCallback") return CallbackManager::OnBooleanResultCallback(argument);
  if (message == "OnStatusResult") return CallbackManager::OnStatusResultCallback(argument);
  if (message == "OnMoreAppsClosedCallback") return MembershipEventManager::MoreAppsCloseCallback();
  engine::Log::Error("[Exception] unknown account message ", message);
}

}  // namespace Kestrowind::Tvz
