#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/object.h"

// Ads are a quiet card of our own. A load answers on a later frame, and for an empty unit id never.
namespace platform {

template <class Ad>
using AdLoaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

// What every kind of ad tells its owner.
struct AdEvents {
  std::string ResponseInfo() const { return "house ad"; }

  // With the value in millionths and the currency code.
  engine::Event<int64_t, const std::string&> paid;
  engine::Event<> impressionRecorded, clicked, opened, closed;
  engine::Event<const std::string&> failedToOpen;
};

// An ad that covers the screen, as the object "Interstitial" with the button "close". Game time stands still
// behind it.
class FullScreenAd final : public AdEvents, public std::enable_shared_from_this<FullScreenAd> {
 public:
  static void Load(const std::string& unitId, AdLoaded<FullScreenAd> loaded);

  // An ad can be shown once.
  bool CanShow() const { return !_used; }
  // Fails to open while one of the system's pages is up.
  void Show();

 private:
  bool _used = false;
};

class NativeAd final : public AdEvents {
 public:
  static void Load(const std::string& unitId, AdLoaded<NativeAd> loaded);

  std::string Headline() const;
  std::string Body() const;
  engine::Sprite Icon() const;
  engine::Sprite AdChoicesLogo() const;
  // Names an object that shows a part of the ad. False when there is no such object.
  bool Register(const engine::Ref<engine::Object>& part) const { return static_cast<bool>(part); }
};

}  // namespace platform
