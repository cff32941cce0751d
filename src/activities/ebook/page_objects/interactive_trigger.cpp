#include "activities/ebook/page_objects/interactive_trigger.h"

#include "activities/ebook/page_objects/interactive_obj.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::Ebook {

void InteractiveTrigger::Start() {
  if (triggerType == TriggerType::NonTrigger) {
    SetTrigger();
  } else if (triggerType == TriggerType::DelayTrigger) {
    cor = StartRoutine(CorDelay());
  } else if (const auto object = Owner().Get<InteractiveObj>()) {
    SetTrigger();
    object->PlayAniNoWait(preAniName);
  }
}

engine::Routine InteractiveTrigger::CorDelay() {
  co_await engine::Seconds(delayTime);
  SetTrigger();
  const auto object = Owner().Get<InteractiveObj>();
  if (object && triggerSwitchType == TriggerSwitchType::Auto) object->PlayAni(preAniName);
}

void InteractiveTrigger::OnDisable() {
  StopRoutine(cor);
  _isTrigger = false;
}

}  // namespace TheTolvenzaCompany::Ebook
