#pragma once

#include "engine/core/event.h"
#include "platform/device/android.h"

namespace Kestrowind::Tvz {

class MembershipEventManager final {
 public:
  static void MoreAppsCloseCallback() { onMoreAppsCloseEvent.Invoke(true, 1); }

  // With `needSync` and `platform`.
  inline static engine::Event<bool, int> onMoreAppsCloseEvent;
};

// The object "TolvenzaID", to which the account library sends its answers.
class MembershipMessageReceiver final : public platform::MessageReceiver {
 public:
  static engine::Ref<MembershipMessageReceiver> Instance();

  void OnMessage(const std::string& message, const std::string& argument) override;

 private:
  void Awake() override;

  inline static engine::Ref<MembershipMessageReceiver> instance;
};

}  // namespace Kestrowind::Tvz
