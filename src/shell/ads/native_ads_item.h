#pragma once

#include <memory>

#include "engine/objects/component.h"

namespace platform {
class NativeAd;
}

// A list cell that fills itself from the loaded native ad. Its first child holds, in this order, the headline
// (`Text`), the icon (`Image`), the body (`Text`) and the ad-choices mark (`Image`).
class NativeAdsItem final : public engine::Component {
 private:
  void Awake() override;
  void Update() override;
  void Register(const engine::Ref<engine::Object>& part, const char* what);

  std::shared_ptr<platform::NativeAd> _nativeAd;
  engine::Ref<engine::Object> _headline;
  engine::Ref<engine::Object> _icon;
  engine::Ref<engine::Object> _bodyText;
  engine::Ref<engine::Object> _adChoices;
};
