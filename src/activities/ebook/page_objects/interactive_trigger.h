#pragma once

#include <string>

#include "engine/objects/component.h"

namespace TheTolvenzaCompany::Ebook {

enum class TriggerSwitchType { Auto, Manual };
enum class TriggerType { NonTrigger, DelayTrigger, PreAniTrigger };

// Says from when the `InteractiveObj` beside it takes taps, and may play it once by itself.
class InteractiveTrigger final : public engine::Component {
 public:
  bool isTrigger() const { return _isTrigger; }
  void SetTrigger() { _isTrigger = true; }

  TriggerSwitchType triggerSwitchType = TriggerSwitchType::Auto;
  TriggerType triggerType = TriggerType::NonTrigger;
  std::string preAniName = "tap";
  float delayTime = 0;

 private:
  void Start() override;
  void OnDisable() override;
  engine::Routine CorDelay();

  engine::RoutineHandle cor;
  bool _isTrigger = false;
};

}  // namespace TheTolvenzaCompany::Ebook
