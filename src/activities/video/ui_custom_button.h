#pragma once

#include "engine/objects/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace Tolvenza::Dev {

// A button that looks pressed only while the finger is on it.
class UICustomButton final : public engine::Button {
 public:
  void OnPointerEnter(const engine::PointerEvent& event) override {
    if (event.pressed) SetPressedLook(true);
  }
  void OnPointerExit(const engine::PointerEvent&) override { SetPressedLook(false); }

  void OnEventTriggerCallback() { Owner().Get<engine::Image>()->SetNativeSize(); }
  void CreateEventTrigger() {}
};

}  // namespace Tolvenza::Dev
