#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/widgets/button.h"

namespace engine {

class Text;

// One line typed on the keyboard. A click gives it the focus; Enter or a press elsewhere ends the edit.
class InputField final : public Selectable {
 public:
  InputField() { pressedScale = 1; }

  const std::string& GetText() const { return _text; }
  void SetText(std::string text, bool notify = true);
  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent&) override;

  Ref<Text> label;
  // Shown while the field is empty.
  Ref<Object> placeholder;
  // The field that Tab moves on to.
  Ref<InputField> next;
  // In characters; 0 for no limit.
  int characterLimit = 0;
  bool password = false;
  Event<const std::string&> onValueChanged, onEndEdit;
  // Enter was pressed.
  Event<> onSubmit;

 private:
  void Update() override;
  void OnDisable() override;
  void ReadKeys();
  void ShowText();

  std::string _text;
  Ref<Object> _caret;
  long _focusFrame = 0;
};

}  // namespace engine
