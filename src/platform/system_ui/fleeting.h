#pragma once

#include "engine/core/time.h"
#include "engine/objects/object.h"

namespace platform {

// Fades its object in, and after some real seconds out and away.
class Fleeting final : public engine::Component {
 public:
  explicit Fleeting(float seconds) : _seconds(seconds) {}

 private:
  void Awake() override { Owner().EditPose().alpha = 0; }
  void Update() override {
    constexpr float kFade = 0.2f;
    _age += engine::Time::UnscaledDelta();
    Owner().EditPose().alpha = engine::Clamp01(std::min(_age, _seconds - _age) / kFade);
    if (_age >= _seconds) engine::Destroy(engine::Ref<engine::Object>(&Owner()));
  }

  const float _seconds;
  float _age = 0;
};

}  // namespace platform
