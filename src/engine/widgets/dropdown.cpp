#include "engine/widgets/dropdown.h"

#include "engine/objects/node.h"
#include "engine/widgets/text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  SetValue(_value, false);
}

void Dropdown::SetValue(int index, bool notify) {
  index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (caption) caption->SetText(_options.empty() ? "" : _options[index]);
  if (std::exchange(_value, index) != index && notify) onValueChanged.Invoke(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Show();
}

void Dropdown::Show() {
  if (_openList) return;
  constexpr int kOnTop = 30000;
  constexpr float kBeyondTheScreen = 20000;
  const Node blocker = Node(Owner()).Child("Blocker").Size(kBeyondTheScreen, kBeyondTheScreen).Order(kOnTop);
  blocker.Add<Button>()->onClick.AddListener(this, &Dropdown::Hide);
  _blocker = blocker;

  const Node open = Node(Owner()).Child(Template{"Dropdown List", list.build}).Order(kOnTop);
  const Node rows = open->Find("Viewport/Content");
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Ref<Object> row = Instantiate(rows->Child(0), rows);
    row->GetInChildren<Text>(true)->SetText(_options[index]);
    row->Get<Button>()->onClick.AddListener(this, [this, index] {
      SetValue(index);
      Hide();
    });
    row->SetActive(true);
  }
  _openList = open;
}

void Dropdown::Hide() {
  Destroy(_openList);
  Destroy(_blocker);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace engine
