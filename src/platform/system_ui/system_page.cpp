/*
 * Opens a card on a system layer and fills it row by row. Open makes the shade, the card and the
 * title, and the Add methods then append children to the card, so the order of the calls is the
 * order on the screen. Closing switches the page off at once, and the buttons check that before
 * they act.
 */
#include "platform/system_ui/system_page.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "platform/system_ui/look.h"

namespace platform {

using namespace engine;

Ref<SystemPage> SystemPage::Open(const std::string& name, const std::string& title) {
  const auto layer = look::OpenLayer(name, 0, [&](Node root) {
    root.With<SystemPage>().Child("shade").Stretch().Fill(Color::Rgb(0x0b1626, 0.6f)).BlocksPointer();
    // The card is 1300 wide: the 1160 of its rows and 70 of padding on either side. The height of
    // 0 is only a start, as the fitter takes it from the content.
    const Node card = look::Box(root.Child("card"), kWidth + 140, 0, kWhite).With<SizeFitter>(false, true);
    card.Add<LinearLayout>(LinearLayout::Axis::Vertical, 30.f)->padding = {70, 60, 70, 56};
    if (!title.empty()) look::Paragraph(card.Child("title"), title, kWidth, {.size = 68, .color = look::kText});
  });
  return layer->Get<SystemPage>();
}

bool SystemPage::AnyOpen() { return static_cast<bool>(FindOfType<SystemPage>()); }

Node SystemPage::AddRow(const std::string& name, float height) { return Card().Child(name).Size(kWidth, height); }

void SystemPage::AddText(const std::string& text) {
  look::Paragraph(Card().Child("message"), text, kWidth, {.size = 52, .color = look::kQuietText, .bold = false});
}

Ref<Text> SystemPage::AddProblemLine() {
  return AddRow("problem", 70).Text("", {.size = 44, .color = look::kProblem}).Get<Text>();
}

Ref<InputField> SystemPage::AddField(const std::string& name, const std::string& hint, bool password) {
  const Node box = look::Box(Card().Child(name), kWidth, 148, look::kWell);
  // Typed text and hint share the same margins and size, so the hint lies just where the typing
  // will appear.
  const auto line = [&](const std::string& part, const std::string& text, Color color) {
    return box.Child(part)
        .Stretch({44, 10, 44, 10})
        .Text(text, {.size = 54, .color = color, .align = TextAlign::Left, .bold = false});
  };
  const Node label = line("text", "", look::kText);
  const Node placeholder = line("hint", hint, look::kQuietText);
  const auto field = box.Add<InputField>();
  field->label = label.Get<Text>();
  // As a phone's hint, it stays while the field has the focus, until something is typed: the field is
  // never left without a word of what it wants.
  const Ref<Object> shown = placeholder;
  field->onValueChanged.Wire(shown, [shown](const std::string& text) { shown->SetActive(text.empty()); });
  field->password = password;
  field->characterLimit = 120;
  return field;
}

void SystemPage::AddButtons(const std::vector<Choice>& choices) {
  constexpr float kGap = 30;
  const Node row = AddRow("buttons", 160).With<LinearLayout>(LinearLayout::Axis::Horizontal, kGap);
  // Two buttons get (1160 + 30) / 2 - 30 = 565 each, and a single one the full 1160.
  const float width = (kWidth + kGap) / static_cast<float>(choices.size()) - kGap;
  for (const Choice& choice : choices) {
    // The choice is captured by value because the caller's list may be gone when the button is
    // pressed.
    look::Button(row.Child(choice.name), choice.label, width, &choice == &choices.back(), [this, choice] {
      if (!IsOpen()) return;  // A second finger, in the frame that closed the page.
      if (choice.closes) Close();
      if (choice.action) choice.action();
    });
  }
}

void SystemPage::Close() {
  // Makes IsOpen false at once, whenever the object itself goes away.
  Owner().SetActive(false);
  Destroy(Ref<Object>(&Owner()));
}

}  // namespace platform
