/*
 * Builds the settings pop-up: a dimmer and a card with the account buttons, the links and the
 * language dropdown. Most texts start empty, because KWTVZInfoPopup on the card looks the nodes up
 * by name and fills them. A node renamed here must therefore be renamed there too. Groups for both
 * sign-in states are built, and that component chooses which of them show.
 */
#include "accounts/settings_popup/settings_popup_template.h"

#include "accounts/settings_popup/kw_tvz_info_popup.h"
#include "engine/drawing/grouping.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/widgets.h"

using namespace engine;

namespace {

// Shared by the account buttons, links, labels and dropdown, so that they line up.
constexpr float kFieldWidth = 900;
constexpr float kOptionHeight = 130;

void AccountButton(Node group, const std::string& name, const std::string& text, const std::string& color, float y) {
  // The pill's own label is renamed so that BindButton finds it: "myinfo" and "id" give "txt_id"
  // under "btn_myinfo".
  kit::PillButton(group.Child("btn_" + name).At(0, y), color, "", kFieldWidth)["label"]->SetName("txt_" + text);
}

void LinkButton(Node group, const std::string& name, float y) {
  const Node button = group.Child("btn_" + name).At(0, y).Size(kFieldWidth, 110).With<Button>();
  button.Child("txt_" + name).Stretch().Text("", {.size = 52, .color = Color::Rgb(0x0b86c8)});
}

// The last option is blank, and is left to the card's rounded end.
void BuildLanguageList(Node list) {
  // Hangs from the bottom edge of the field. The height is 4 * 130 + 110 = 630, which is four
  // options and some room around them.
  list.Anchor(anchor::kBottom)
      .Pivot(anchor::kTop)
      .Size(kFieldWidth + 40, 4 * kOptionHeight + 110)
      .Image("ui/panel")
      .BlocksPointer()
      .With<DropdownTriggerActive>();
  const Node rows = list.Child("Viewport").Stretch({50, 50, 50, 40}).With<RectMask>().Child("Content").Stretch();
  rows.Add<LinearLayout>(LinearLayout::Axis::Vertical)->alignment = anchor::kTop;
  // The row is 900 - 80 = 820 wide, which keeps it inside the list's 940.
  const Node row = rows.Child("Item").Size(kFieldWidth - 80, kOptionHeight).Inactive().With<Button>();
  row.Child("mark").Stretch().Image("ui/rounded").Tint(kit::kPaleBlue).Alpha(0);
  row.Child("label").Stretch().Text("", {.size = 64});
  // The mark is built with alpha 0, and the "Highlighted" state brings it out.
  row.Animator({{"Normal", kit::Still()}, {"Highlighted", Clip(0).On("mark").Show()}});
}

void BuildLanguageDropdown(Node field) {
  const auto dropdown = field.Size(kFieldWidth, 170).Image("ui/pill_blue").Add<Dropdown>();
  // A scale of 1 keeps the field at its full size while it is pressed.
  dropdown->pressedScale = 1;
  dropdown->caption = field.Child("Label").Stretch({150, 34, 150, 22}).Text("", kit::Light(68)).Get<Text>();
  dropdown->list.build = BuildLanguageList;
  field.Child("Arrow").Anchor(anchor::kRight).At(-100, 4).Sprite("ui/icons/arrow_down").Fit(64, 64);
  const auto language = field.Add<DropdownContentsLanguage>();
  language->onImage = Sprite::Named("ui/pill_orange");
  // The same picture the field is built with, so it looks right before its first change.
  language->offImage = Sprite::Named("ui/pill_blue");
}

}  // namespace

void BuildSettingsPopup(Node root) {
  kit::Dimmer(root.With<CanvasScaler>(Vec2{1242, 1900}).Canvas().Order(SortingLayer::Foreground).Child("dimmer"));
  const Node card = kit::Panel(root.Child("popup"), 1120, 1640).Animate(kit::PopIn());
  // Its Awake looks up the nodes made below, so it has to run after they are built.
  const auto popup = card.Add<Kestrowind::Tvz::KWTVZInfoPopup>();
  card.Child("popup_title").At(0, 670).Size(760, 140).Text("", {.size = 92});
  kit::RoundButton(card.Child("btn_close").At(490, 750).Scale(0.85f), "red", "close")
      .Get<Button>()
      ->onClick.Wire(popup, &Kestrowind::Tvz::KWTVZInfoPopup::ClosePopup);

  const Node labels = card.Child("group_label");
  labels.Child("label_login").At(0, 510).Size(kFieldWidth, 130).Text("", {.size = 52, .bold = false});
  labels.Child("label_language").At(0, -30).Size(kFieldWidth, 130).Text("", {.size = 52, .bold = false});
  AccountButton(card.Child("group_login"), "myinfo", "id", "green", 320);
  // Takes turns with "group_login", which is why the buttons at 320 and 345 may overlap.
  const Node signedOut = card.Child("group_logout");
  AccountButton(signedOut, "login", "login", "green", 345);
  AccountButton(signedOut, "signup", "signup", "orange", 160);

  const Node links = card.Child("group_weblink");
  LinkButton(links, "policy", -410);
  LinkButton(links, "license", -530);
  LinkButton(links, "terms", -650);
  // Has the same height as "terms", -650, because ChangeStatusLogin shows just one of the two.
  LinkButton(links, "logout", -650);
  // The open list is 630 tall and hangs over the links at -410 to -650.
  BuildLanguageDropdown(card.Child("language_dropdown").At(0, -190));
}
