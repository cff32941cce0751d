/*
 * Builds the consent popup: two characters, a panel, three rows that each pair a checkbox with a
 * link, and an OK button. The texts are created empty and no node is handed to PolicyPopup here,
 * so names such as `privacy` and `txt_ok` are what tells the nodes apart; check their users before
 * renaming one.
 */
#include "engine/drawing/graphic.h"
#include "kit/cast.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/widgets.h"
#include "shell/screens/screens.h"
#include "shell/start_up/custom_text_underline.h"
#include "shell/start_up/policy_popup.h"

using namespace engine;

namespace {

// Pales a button while it cannot be pressed.
class PaleWhenDisabled final : public Component {
  // Set anew each frame, so no one has to report a change of `interactable`. The owner must carry
  // a Button, as the node from kit::PillButton does.
  void LateUpdate() override { Owner().EditPose().alpha = Owner().Get<Button>()->interactable ? 1 : 0.35f; }
};

void AddConsentRow(Node row) {
  row.Size(1440, 170).Image("ui/rounded").Tint(kit::kPaleBlue);
  row.Child("message").At(-50, 4).Size(960, 150).Text("", {.size = 58, .align = TextAlign::Left});

  // The whole line ticks the box, but for the link at its end.
  const Node check = row.Child("check_btn").At(-145, 0).Size(1150, 170);
  // Within the row, the tick area spans -145 ± 575, or -720 to 430, and the link 580 ± 130, or 450
  // to 710. They must not overlap, or a tap on the link could tick the box.
  const auto toggle = check.Add<Toggle>();
  toggle->pressedScale = 0.985f;
  toggle->offMark = check.Child("box").At(-480, 0).Sprite("shell/check_box");
  // Inactive at first, to match a toggle that starts unticked.
  toggle->onMark = check.Child("mark").At(-480, 0).Sprite("shell/check_mark").Animate(kit::PopIn(0.25f)).Inactive();

  const TextStyle linkStyle{.size = 54, .color = Color::Rgb(0x0b7fd1)};
  const Node link = row.Child("link_btn").At(580, 0).Size(260, 170).With<Button>();
  link.Child("txt").At(0, 4).Text("", linkStyle).With<CustomTextUnderline>().Child("underline").Text("", linkStyle);
}

}  // namespace

void BuildPolicyPopup(Node root) {
  root.Canvas().Order(SortingLayer::Overlay).With<PolicyPopup>();
  const Node popup = root.Child("root").At(0, -120).Animate(kit::PopIn());
  kit::Character(popup.Child("gubblefin").At(-520, 615).Scale(0.8f), kit::Cast::Gubblefin,
                 {{"greet", kit::act::Wave()}});
  kit::Character(popup.Child("quillem").At(540, 640).Scale(0.7f), kit::Cast::Quillem);
  kit::Panel(popup.Child("panel"), 1620, 1090);
  popup.Child("txt_title").At(0, 410).Size(1400, 130).Text("", {.size = 84});

  const Node checklist = popup.Child("checklist").At(0, 35);
  // Rows are 170 high and 190 apart, which leaves gaps of 20.
  AddConsentRow(checklist.Child("privacy").At(0, 190));
  AddConsentRow(checklist.Child("terms"));
  AddConsentRow(checklist.Child("terms_app").At(0, -190));

  const Node ok = kit::PillButton(popup.Child("ok_btn").At(0, -385), "green", "", 560).With<PaleWhenDisabled>();
  ok["label"]->SetName("txt_ok");
}
