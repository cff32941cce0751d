/*
 * Builds the object tree of the parents' area: a camera, a scrolling page of cards, a top bar and
 * a bottom bar. BuildForParentScene lays out the frame and hands the scrolled content and a new
 * ForParentsView to BuildPage, which stacks the cards. The header's texts and picture are left
 * empty here, because ForParentsView finds those objects by name in its Start and fills them. So
 * their names, and the order of children that it reads by index, must match on both sides.
 */
#include "accounts/parents/for_parents_template.h"

#include "accounts/parents/for_parent_bars.h"
#include "accounts/parents/for_parents_view.h"
#include "accounts/parents/toggle_switch.h"
#include "accounts/screen_helpers.h"
#include "accounts/settings_popup/settings_popup_template.h"
#include "engine/drawing/grouping.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/sound/sound_controller.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

using namespace engine;
using account_screens::OnClick;

namespace {

constexpr float kRowHeight = 150;
constexpr float kBottomBarHeight = 220;

// As wide as its parent, less a margin at each side.
Node Band(Node node, float height, float margin) {
  // Anchored to both sides, the node is as wide as its parent plus the size delta: a margin of 30
  // gives -60, so 30 units stay free at each side.
  node->SetAnchors(anchor::kLeft, anchor::kRight);
  node->SetSizeDelta({-2 * margin, height});
  return node;
}

// `edge` is 0 for the bottom and 1 for the top. Anchors and pivot share it, so the bar sticks to
// that edge and its height grows inwards from there.
Node Bar(Node bar, float edge, float height) {
  bar->SetAnchors({0, edge}, {1, edge});
  bar.Pivot({0.5f, edge})->SetSizeDelta({0, height});
  return bar;
}

// A card whose height follows its rows.
Node Section(Node page, const std::string& name) {
  // The height of 0 is only a start: the fitter takes it from the rows that the vertical layout
  // stacks.
  const Node card = Band(page.Child(name), 0, 30).Image("ui/panel").With<SizeFitter>(false, true);
  card.Add<LinearLayout>(LinearLayout::Axis::Vertical)->padding = {.bottom = 46, .top = 36};
  return card;
}

Node Row(Node section, const std::string& term, const std::string& picture) {
  const Node row = Band(section.Child(term), kRowHeight, 60);
  row.Child("picture").Anchor(anchor::kLeft).At(60, 0).Sprite("accounts/" + picture).Fit(92, 92);
  // The right inset of 220 keeps the text clear of the arrow or switch that the callers put at
  // that side.
  row.Child("label").Stretch({150, 10, 220, 10}).Term(term, {.size = 56, .align = TextAlign::Left});
  return row;
}

void LinkRow(Node section, const std::string& term, const std::string& picture, Action open) {
  const Node row = Row(section, term, picture);
  row.Child("arrow").Anchor(anchor::kRight).At(-50, 0).Sprite("ui/icons/next").Fit(56, 56).Tint(kit::kBlue);
  row.Add<Button>()->pressedScale = 0.97f;
  OnClick(row.Get<Button>(), UISoundNames::Btn, std::move(open));
}

Ref<ToggleSwitch> SwitchRow(Node section, const std::string& term, const std::string& picture,
                            ToggleSwitchSettingType type) {
  const Node track =
      Row(section, term, picture).Child("switch").Anchor(anchor::kRight).At(-110, 0).Size(210, kRowHeight);
  // ToggleSwitch uses the slider and the background object in its Awake, and both are attached
  // only below. Awake must therefore not run before this function is done.
  const auto toggle = track.Add<ToggleSwitch>(type);
  toggle->onBackgroundImage = Sprite::Named("accounts/switch/on");
  toggle->offBackgroundImage = Sprite::Named("accounts/switch/off");
  toggle->backgroundObj = track.Child("background").Image(toggle->offBackgroundImage);
  track.Add<Slider>()->handle = track.Child("way").Size(86, 0).Child("knob").Sprite("accounts/switch/knob");
  // The sound hangs on the tap and not on the switch's own events, so no click is heard when the
  // switch takes over the saved setting.
  track.Add<EventTrigger>()->pointerClick.AddListener(
      toggle, [] { SoundController::Instance()->PlaySound(UISoundNames::Toggle); });
  return toggle;
}

void BuildAccountSection(Node section, const Ref<ForParentsView>& view) {
  const Node header = Band(section.Child("TitleGroup"), 380, 60);
  view->headerImg = Sprite::Named("accounts/header/family");
  view->defaultHeaderImg = Sprite::Named("accounts/header/guest");
  header.Child("TitleGroupImage").Anchor(anchor::kRight).At(-165, 0).Image(Sprite()).Fit(330, 330);
  // Both texts are given the layout's whole size, and share it by their places.
  const Node texts =
      header.Child("TitleGroupTextLayout").Anchor(anchor::kLeft).Pivot(anchor::kLeft).At(14, 0).Size(710, 190);
  texts.Child("TitleGroupHeaderText").At(0, 100).Text("", {.align = TextAlign::Left});
  texts.Child("TitleGroupContextText").At(0, -76).Text("", {.size = 46, .align = TextAlign::Left, .bold = false});

  const Node name =
      Band(section.Child("TvzNameField"), 130, 70).Image("ui/rounded").Tint(kit::kPaleBlue).With<ForParentProfile>();
  // Must stay the first child: ForParentsView::Start writes the email address into Child(0) of
  // this field.
  name.Child("email").Stretch({40, 10, 120, 10}).Text("", {.size = 54, .align = TextAlign::Left});
  name.Child("arrow").Anchor(anchor::kRight).At(-60, 0).Sprite("ui/icons/next").Fit(56, 56).Tint(kit::kBlue);
  OnClick(name.Add<Button>(), UISoundNames::Btn, ForParentsView::OpenShowProfilePage);
  const Node login = view->loginBtn = kit::PillButton(section.Child("loginBtn"), "green", "sign_in", 760);
  OnClick(login.Get<Button>(), UISoundNames::Btn, [view] { view->LoginButtonClick(); });
}

void BuildPage(Node page, const Ref<ForParentsView>& view) {
  // The bottom bar lies over the end of the page. Its 220 plus 20 gives a padding of 240, so the
  // last card can be scrolled clear of it.
  page.With<SizeFitter>(false, true).Add<LinearLayout>(LinearLayout::Axis::Vertical, 10.f)->padding = {
      .bottom = kBottomBarHeight + 20, .top = 30};
  BuildAccountSection(Section(page, "account"), view);

  const Node settings = Section(page, "settings");
  const auto music = SwitchRow(settings, "forparents_music", "music", ToggleSwitchSettingType::AudioBackground);
  // A saved setting of on counts as a change from the switch's initial off, so onToggleOn can fire
  // without a tap.
  music->onToggleOn.Wire(music, [] { SoundController::Instance()->PlaySound(UISoundNames::MainBgm); });
  music->onToggleOff.Wire(music, [] { Kestrowind::Util::KWSoundManager::Instance()->StopBGM(); });
  SwitchRow(settings, "forparents_effects", "bell", ToggleSwitchSettingType::AudioEffect);
  LinkRow(settings, "forparents_language", "globe", [] {
    Instantiate(Template{"KWTVZInfoPopup", BuildSettingsPopup});
  });

  const Node links = Section(page, "links");
  LinkRow(links, "terms_service", "page", ForParentsView::OpenTerms);
  LinkRow(links, "forparents_app_terms", "scroll", ForParentsView::OpenTermsApp);
  LinkRow(links, "policy", "shield", ForParentsView::OpenPrivacy);
  LinkRow(links, "open_source_license", "books", ForParentsView::OpenOLS);
  LinkRow(links, "forparents_support", "envelope", ForParentsView::OpenCustomerService);
}

}  // namespace

void BuildForParentScene(Node root) {
  kit::MainCamera(root);
  const Node canvas = root.Child("Canvas").With<CanvasScaler>(Vec2{1242, 2208}).Canvas();
  kit::Sea(canvas.Child("sea"));

  const Node view = canvas.Child("MainView").Stretch().With<RectMask>();
  const auto scroll = view.Add<ScrollView>();
  scroll->horizontal = false;
  scroll->vertical = true;
  // Starts with no height and hangs from the top, so the fitter that BuildPage adds lets it grow
  // downwards.
  scroll->content = Bar(view.Child("Content"), 1, 0);
  BuildPage(scroll->content, view.Add<ForParentsView>());

  const Node top = Bar(canvas.Child("NavigationBar"), 1, 240).With<ForParentNavigationBar>();
  // Negative insets carry the banner 60 units past the bar on three sides, so the rounded corners
  // there fall outside it.
  top.Child("banner").Stretch({-60, 0, -60, -60}).Image("ui/rounded").Tint(kit::kBlue);
  top.Child("title").Anchor(anchor::kBottom).At(0, 120).Size(760, 150).Term("forparents_title", kit::Light(84));
  kit::RoundButton(top.Child("HomeBtn").Anchor(anchor::kBottomLeft).At(130, 120).Scale(0.9f), "orange", "home");

  // Blocks the pointer so that a tap on the bar does not reach a row that has scrolled beneath it.
  const Node bottom = Bar(canvas.Child("BottomBar"), 0, kBottomBarHeight)
                          .Fill(kit::kCream)
                          .BlocksPointer()
                          .With<LinearLayout>(LinearLayout::Axis::Horizontal);
  OnClick(kit::PillButton(bottom.Child("logoutBtn"), "orange", "sign_out", 700).Get<Button>(), UISoundNames::Btn,
          [bar = bottom.Add<ForParentBottomBar>()] { bar->LogoutButtonClick(); });
}
