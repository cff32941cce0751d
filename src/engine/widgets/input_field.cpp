#include "engine/widgets/input_field.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/objects/node.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

Ref<InputField> focusedField;

}  // namespace

bool InputField::IsFocused() const { return focusedField.Get() == this; }

void InputField::SetText(std::string text, bool notify) {
  if (characterLimit > 0) text = EncodeUtf8(DecodeUtf8(text).substr(0, characterLimit));
  const bool changed = std::exchange(_text, text) != text;
  ShowText();
  if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::Focus() {
  if (IsFocused()) return;
  if (focusedField) focusedField->Unfocus();
  focusedField = this;
  _focusFrame = Time::FrameCount();
  if (!_caret && label)
    _caret = Node(label->Owner()).Child("Caret").Size(5, label->style.size).Fill(label->style.color);
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  focusedField = nullptr;
  onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Focus();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (IsFocused()) focusedField = nullptr;
}

void InputField::Update() {
  // The key that brought the focus here is not for us.
  if (IsFocused() && Time::FrameCount() > _focusFrame) ReadKeys();
  ShowText();
}

void InputField::ReadKeys() {
  std::u32string text = DecodeUtf8(_text);
  for (const char32_t code : DecodeUtf8(Input::TypedText())) {
    if (code == '\b' && !text.empty()) text.pop_back();
    if (code >= ' ') text += code;
  }
  SetText(EncodeUtf8(text));

  if (Input::GetKeyDown(Key::Tab) && next) {
    next->Focus();
  } else if (Input::GetKeyDown(Key::Enter)) {
    Unfocus();
    onSubmit.Invoke();
  } else if (Input::GetMouseButtonDown(0)) {
    const Ref<Object> hit = Pointer::Raycast(Input::MousePosition());
    if (!hit || !hit->IsWithin(Owner())) Unfocus();
  }
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetActive(_text.empty() && !IsFocused());
  if (!label) return;
  label->SetText(password ? EncodeUtf8(std::u32string(DecodeUtf8(_text).size(), U'•')) : _text);
  if (!_caret) return;
  _caret->SetActive(IsFocused() && std::fmod(Time::UnscaledNow(), 1) < 0.6);
  _caret->SetLocalPosition(label->LocalBounds().PointAt({1, 0.5f}) + Vec2{6, 0});
}

}  // namespace engine
