#include "foundation/popups/popup_frame.h"

#include "foundation/popups/popup.h"

namespace TheTolvenzaCompany::English::UI {
namespace {

void DimScreen(const engine::Node& root, float depth) {
  root.Canvas().Child("dim").Stretch().Fill(engine::Color::Rgb(0x123a63, depth)).BlocksPointer();
}

void AddPopupButton(const engine::Node& panel, const char* name, const char* pill, const std::string& icon, float x,
                    bool iconOnly) {
  const auto button = panel.Child(name).At(x, -300).Size(iconOnly ? 340 : 540, 170).Image(pill).With<engine::Button>();
  button.Child("label").At(55, 4).Size(350, 120).Text("", {.size = 60, .color = engine::kWhite});
  button.Child("icon").At(iconOnly ? 0 : -180, 4).Sprite("ui/icons/" + icon).Fit(96, 96);
}

}  // namespace

engine::Node BuildPopupFrame(engine::Node root, const PopupLook& look) {
  DimScreen(root, 0.6f);
  const auto panel = root.Child("popup_bg").Size(1320, 920).Image("ui/panel");
  panel.Animate(engine::Clip(0.3f).Scale({{0, 0.7f}, {0.3f, 1, engine::Ease::OutBack}}))
      ->Get<engine::Animator>()
      ->unscaledTime = true;
  panel.Child("picture")
      .At(0, 255)
      .Sprite(look.picture)
      .Fit(420, 290)
      .Animate(engine::Clip(2.4f).Loop().Rotate({-4, 4, -4}));
  panel.Child("MessageText").At(0, -50).Size(1160, 260).Text("", {.size = 68});
  const float apart = look.actionIcon.empty() || look.closeIcon.empty() ? 0 : 300;
  if (!look.actionIcon.empty())
    AddPopupButton(panel, "ActionButton", "ui/pill_green", look.actionIcon, apart, look.iconsOnly);
  if (!look.closeIcon.empty())
    AddPopupButton(panel, "CloseButton", "ui/pill_orange", look.closeIcon, -apart, look.iconsOnly);
  return panel;
}

void BuildLoadingPopup(engine::Node root) {
  DimScreen(root.With<PopupLoading>(), 0.45f);
  const auto ring = root.Child("bubbles").Animate(engine::Clip(2.4f).Loop().Rotate(engine::Curve::Linear({0, -360})));
  for (int i = 0; i < 9; ++i) {
    const float size = 130 - 10.f * i;
    ring.Child("bubble").At(engine::Vec2::FromAngle(32.f * i) * 300).Sprite("kit/bubble").Fit(size, size);
  }
}

void BuildErrorPopup(engine::Node root) {
  BuildPopupFrame(root.With<PopupError>(), {.picture = "ui/icons/warning", .iconsOnly = true});
}

}  // namespace TheTolvenzaCompany::English::UI
