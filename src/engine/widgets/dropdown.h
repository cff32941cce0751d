#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/objects/template.h"
#include "engine/widgets/button.h"

namespace engine {

class Text;

// A choice from a list that opens on a click, as the child "Dropdown List", and is destroyed when it closes.
class Dropdown final : public Selectable {
 public:
  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  void SetValue(int index, bool notify = true);
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent&) override;

  Ref<Text> caption;
  // Builds the list. Child 0 of its "Viewport/Content" is an inactive row with a `Button` and a `Text`,
  // which is copied for each option.
  Template list;
  Event<int> onValueChanged;

 private:
  void OnDisable() override;

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Object> _openList;
  Ref<Object> _blocker;
};

}  // namespace engine
