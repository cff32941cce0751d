/*
 * Builds the node trees of the pop-ups in code. BuildPopupFrame makes the common panel, whose
 * child names must match the paths that Popup::Init looks up; the error pop-up is that frame with
 * one icon button. The loading pop-up has its own tree, without panel or buttons.
 */
#include "foundation/popups/popup_frame.h"

#include "foundation/popups/popup.h"
#include "kit/cast.h"
#include "kit/motions.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::English::UI {
namespace {

void AddPopupButton(const engine::Node& panel, const char* name, const char* color, const std::string& icon, float x,
                    bool iconOnly) {
  // With a label the button is 540 wide and the icon sits at -180, so it covers at most 42 to 138
  // from the left edge. Without one, the icon is centred on a button 340 wide.
  const auto button = kit::PillButton(panel.Child(name).At(x, -300), color, "", iconOnly ? 340 : 540);
  button["label"].Stretch({150, 34, 44, 22});
  button.Child("icon").At(iconOnly ? 0 : -180, 4).Sprite("ui/icons/" + icon).Fit(96, 96);
}

}  // namespace

engine::Node BuildPopupFrame(engine::Node root, const PopupLook& look) {
  kit::Dimmer(root.Canvas().Child("dim"));
  const auto panel = kit::Panel(root.Child("popup_bg"), 1320, 920);
  // Unscaled time lets the opening animation play even while game time is slowed or stopped.
  panel.Animate(engine::Clip(0.3f).Scale({{0, 0.7f}, {0.3f, 1, engine::Ease::OutBack}}))
      ->Get<engine::Animator>()
      ->unscaledTime = true;
  panel.Child("picture").At(0, 255).Sprite(look.picture).Fit(420, 290).Animate(kit::Sway(4));
  panel.Child("MessageText").At(0, -50).Size(1160, 260).Text("", {.size = 68});
  // A lone button is centred. Two stand at 300 and -300, which leaves 60 between buttons 540 wide.
  const float apart = look.actionIcon.empty() || look.closeIcon.empty() ? 0 : 300;
  if (!look.actionIcon.empty()) AddPopupButton(panel, "ActionButton", "green", look.actionIcon, apart, look.iconsOnly);
  if (!look.closeIcon.empty()) AddPopupButton(panel, "CloseButton", "orange", look.closeIcon, -apart, look.iconsOnly);
  return panel;
}

void BuildLoadingPopup(engine::Node root) {
  kit::Dimmer(root.With<PopupLoading>().Canvas().Child("dim"));
  kit::Character(root.Child("gubblefin").Scale(0.85f), kit::Cast::Gubblefin, {{"swim", kit::act::Swim()}});
  const auto ring = root.Child("bubbles").Animate(engine::Clip(2.4f).Loop().Rotate(engine::Curve::Linear({0, -360})));
  for (int i = 0; i < 9; ++i) {
    // Sizes fall from 130 to 50 while the angle grows from 0 to 256 in steps of 32, so the bubbles
    // taper along an open ring.
    const float size = 130 - 10.f * i;
    ring.Child("bubble").At(engine::Vec2::FromAngle(32.f * i) * 330).Sprite("kit/bubble").Fit(size, size);
  }
}

void BuildErrorPopup(engine::Node root) {
  // The action icon keeps its default "check" and the close icon stays empty, so only ActionButton
  // is built.
  BuildPopupFrame(root.With<PopupError>(), {.picture = "ui/icons/warning", .iconsOnly = true});
}

}  // namespace TheTolvenzaCompany::English::UI
