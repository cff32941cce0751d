#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/objects/node.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace platform {

// A card over a dimmed screen that takes all touches, whatever the time scale. It is filled from top to
// bottom, and a later page covers an earlier one.
class SystemPage final : public engine::Component {
 public:
  static constexpr float kWidth = 1160;

  struct Choice {
    // The name of the button's object.
    std::string name;
    std::string label;
    engine::Action action;
    bool closes = true;
  };

  static engine::Ref<SystemPage> Open(const std::string& name, const std::string& title);
  static bool AnyOpen();

  engine::Node AddRow(const std::string& name, float height);
  void AddText(const std::string& text);
  // A line for what went wrong, empty for now.
  engine::Ref<engine::Text> AddProblemLine();
  engine::Ref<engine::InputField> AddField(const std::string& name, const std::string& hint, bool password);
  // Side by side; the last one stands out.
  void AddButtons(const std::vector<Choice>& choices);

  bool IsOpen() const { return Owner().ActiveSelf(); }
  void Close();

 private:
  engine::Node Card() const { return engine::Node(Owner())["card"]; }
};

}  // namespace platform
