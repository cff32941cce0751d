/*
 * Builds the profile scene: a camera, a meadow backdrop and four panels, of which ProfileScene
 * later shows one. Each panel builder adds the panel component first and then fills its references
 * from the objects it creates. That order works because NewPanel makes the panels inactive, so
 * they need the references only once ProfileScene::Show opens them. Several lists run in parallel:
 * icons, disc colours and badge colours go by avatar index, age buttons and age pictures by
 * position. BuildAvatar and BuildProfileCard are shared, so a change there shows in more than one
 * panel.
 */
#include "accounts/profile_scene/profile_template.h"

#include "accounts/profile_scene/profile_setting_panel.h"
#include "accounts/screen_helpers.h"
#include "engine/core/strings.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

using namespace engine;
using account_screens::SpritesByLanguage;

namespace {

// Sets an object's alpha by whether a button can be pressed.
class FollowsButton final : public Component {
 public:
  FollowsButton(Ref<Button> button, float alphaWhileOff) : _button(std::move(button)), _alphaWhileOff(alphaWhileOff) {}

 private:
  // Done afresh each frame, so whoever flips `interactable` need not touch the alpha. It needs an
  // active object to run.
  void LateUpdate() override { Owner().EditPose().alpha = _button->interactable ? 1 : _alphaWhileOff; }

  Ref<Button> _button;
  float _alphaWhileOff;
};

Ref<Button> FadesWhileOff(Node button) { return button.With<FollowsButton>(button.Get<Button>(), 0.4f).Get<Button>(); }

std::vector<Sprite> AgePictures(const std::string& kind) {
  std::vector<Sprite> pictures;
  // In order of position: the panels pick by age minus 2, so age 2 takes the first and age 6 the
  // last, `6+`.
  for (const char* age : {"2", "3", "4", "5", "6+"})
    pictures.push_back(Sprite::Named(Str("accounts/", kind, "_", age)));
  return pictures;
}

Node NewPanel(Node canvas, const std::string& name) {
  // Inactive until ProfileScene::Show, so neither OnEnable nor Init meets half-filled references.
  return canvas.Child(name).Stretch().Inactive().Animate(kit::FadeIn(0.2f));
}

Ref<Button> BackButton(Node panel) {
  return kit::RoundButton(panel.Child("backBtn").Anchor(anchor::kTopLeft).At(145, -145), "orange", "back")
      .Get<Button>();
}

// The callers keep the returned object as `bgFront`, which the panels hide on screens wider than
// 16:9.
Node Foreground(Node panel) {
  const Node front = panel.Child("bgFront").Stretch();
  front.Child("left").Anchor(anchor::kBottomLeft).At(130, 110).Sprite("accounts/tulip").Animate(kit::Sway());
  front.Child("right")
      .Anchor(anchor::kBottomRight)
      .At(-130, 110)
      .Sprite("accounts/sunflower")
      .Animate(kit::Sway(4, 3.6f));
  return front;
}

AvatarView BuildAvatar(Node frame) {
  using enum kit::Cast;
  // A disc of 620 behind one of 584 leaves a rim of 18 all round.
  frame.Child("edge").Size(620, 620).Image("kit/dot");
  AvatarView view{.iconBg = frame.Child("iconBg").Size(584, 584).Image("kit/dot").Get<Image>()};
  // One colour for each avatar below, in the same order, since AvatarView::Show reads both lists
  // by one index.
  for (const uint32_t color : {0xbfe9ff, 0xfff0b8, 0xffdcc2, 0xcdf3d6, 0xd9d0ff, 0xffd6e4})
    view.iconBgColors.push_back(Color::Rgb(color));
  // The place in this list is the index that SaveProfile passes to ProfileManager, so reordering
  // it changes which avatar a saved index means.
  for (const kit::Cast who : {Gubblefin, Mom, Dad, Quillem, Rilo, Zubo}) {
    view.icons.push_back(kit::Character(frame.Child("icon").Scale(0.98f), who, {{"wave", kit::act::Wave()}}));
  }
  return view;
}

Ref<IProfilePanel> BuildFirstOpenPanel(Node node) {
  const auto panel = node.Add<ProfileFirstOpenPanel>();
  panel->titles = SpritesByLanguage("accounts/labels/welcome_");
  panel->btnNormal = SpritesByLanguage("accounts/labels/start_");
  panel->btnPressed = SpritesByLanguage("accounts/labels/start_pressed_");
  kit::Character(node.Child("rilo").At(-560, -140), kit::Cast::Rilo);
  kit::Character(node.Child("zubo").At(560, -140), kit::Cast::Zubo);
  kit::Character(node.Child("gubblefin").At(0, -50).Scale(1.3f), kit::Cast::Gubblefin, {{"wave", kit::act::Wave()}});
  panel->title = node.Child("title").At(0, 420).Image(Sprite()).Fit(1700, 190).Animate(kit::Bob()).Get<Image>();
  // Shows the first language's picture until Init sets the one for the device.
  panel->btnGo = node.Child("btnGo").At(0, -520).Image(panel->btnNormal[0]).Add<Button>();
  panel->btnSkip =
      kit::PillButton(node.Child("btnSkip").Anchor(anchor::kTopRight).At(-250, -115), "blue", "profile_skip", 400)
          .Get<Button>();
  return panel;
}

void BuildNameField(Node field, ProfileSettingPanel& panel) {
  const auto input = panel.inputField = field.Size(800, 170).Image("ui/rounded").Add<InputField>();
  input->characterLimit = 12;
  // The right inset of 130 leaves room for the check mark at that side.
  input->label =
      field.Child("text").Stretch({44, 10, 130, 10}).Text("", {.size = 84, .align = TextAlign::Left}).Get<Text>();
  input->placeholder =
      field.Child("placeholder")
          .Stretch({44, 10, 44, 10})
          .Term("profile_name_hint", {.size = 64, .color = kit::kInk.WithAlpha(0.45f), .align = TextAlign::Left});
  // Ties typing to the form: the handler updates the check mark, the tint and the complete button.
  input->onValueChanged.Wire(&panel, &ProfileSettingPanel::OnValueChanged);
  panel.inputFieldChecker =
      field.Child("checker").Anchor(anchor::kRight).At(-80, 0).Sprite("ui/icons/check").Tint(kit::kGreen);
  panel.inputFieldDefaultColor = Color::Rgb(0xe9eef5);
  panel.inputFieldSelectionColor = Color::Rgb(0xfff0b8);
  panel.inputFieldActiveColor = kit::kPaleBlue;
}

Ref<IProfilePanel> BuildSettingPanel(Node node) {
  const auto panel = node.Add<ProfileSettingPanel>();
  const Node card = kit::Panel(node.Child("card").At(0, -20), 1800, 980);
  const Node frame = card.Child("avatar").At(-490, 90);
  panel->avatar = BuildAvatar(frame);
  // SwipeCharacter plays `active` by this name, and the entry's last value leads back to `idle`.
  panel->iconLineAnim = frame.Animator({{"idle", kit::Still()}, {"active", kit::Squash(), "idle"}});
  panel->prevBtn = FadesWhileOff(kit::RoundButton(card.Child("prevBtn").At(-620, -330).Scale(0.9f), "green", "back"));
  panel->nextBtn = FadesWhileOff(kit::RoundButton(card.Child("nextBtn").At(-360, -330).Scale(0.9f), "green", "next"));

  const Node form = card.Child("form").At(370, 0);
  form.Child("name_label").At(0, 340).Size(790, 100).Term("profile_name", {.size = 72, .align = TextAlign::Left});
  BuildNameField(form.Child("nameField").At(0, 195), *panel);
  form.Child("age_label").At(0, 10).Size(790, 100).Term("profile_age", {.size = 72, .align = TextAlign::Left});
  panel->ageBtnDefaultSprites = AgePictures("age");
  panel->ageBtnActiveSprites = AgePictures("age_chosen");
  const Node ages = form.Child("ages").At(0, -135);
  for (int position = 0; const Sprite& picture : panel->ageBtnDefaultSprites) {
    // Centred on the middle button: positions 0 to 4 land at -332, -166, 0, 166 and 332, and the
    // objects are named by age, from `age_2` to `age_6`.
    const Node button =
        ages.Child(Str("age_", position + 2)).At(static_cast<float>(position - 2) * 166, 0).Image(picture);
    button.Animator({{"idle", kit::Still()}, {"click", kit::Squash(), "idle"}});
    panel->ageBtns.push_back(button.Add<Button>());
    ++position;
  }
  // Fading does not stop the taps: Init gives this button a trigger that answers them even while
  // it is off.
  panel->completeBtn =
      FadesWhileOff(kit::PillButton(form.Child("completeBtn").At(0, -350), "orange", "profile_done", 560));
  panel->bgFront = Foreground(node);
  panel->backBtn = BackButton(node);
  return panel;
}

// Answers the card.
Node BuildProfileCard(Node node, ProfileDisplayPanel& panel) {
  const Node card = kit::Panel(node.Child("card").At(0, 50), 1160, 1080);
  panel.avatar = BuildAvatar(card.Child("avatar").At(0, 150));
  const Node badge = card.Child("ageBg").At(290, -50).Size(190, 190).Image("kit/dot");
  panel.ageBg = badge.Get<Image>();
  // Read by avatar index, like the disc colours, and not by age.
  panel.ageBgColors = {kit::kBlue, kit::kOrange, kit::kRed, kit::kGreen, kit::kPurple, kit::kPink};
  panel.ageImg = badge.Child("ageImg").Size(160, 160).Image(Sprite()).Get<Image>();
  panel.ageSprites = AgePictures("age_badge");
  const Node line = card.Child("nameLine").At(0, -300).Size(760, 180);
  // Stays inactive on the result panel; BuildEditPanel turns it on for its own card.
  line.Child("highlight").Stretch().Image("ui/rounded").Tint(Color::Rgb(0xfff0b8)).Inactive();
  panel.nameTxt = line.Child("nameTxt").Stretch({30, 10, 30, 10}).Text("", {.size = 124}).Get<Text>();
  panel.backBtn = BackButton(node);
  return card;
}

Ref<IProfilePanel> BuildResultPanel(Node node) {
  const auto panel = node.Add<ProfileResultPanel>();
  const Node card = BuildProfileCard(node, *panel);
  panel->okBtn = kit::RoundButton(card.Child("okBtn").At(0, -540).Scale(1.25f), "green", "check").Get<Button>();
  kit::ConfettiRain(node.Child("confetti"));
  return panel;
}

Ref<IProfilePanel> BuildEditPanel(Node node) {
  const auto panel = node.Add<ProfileEditPanel>();
  const Node card = BuildProfileCard(node, *panel);
  panel->editLineBtn = card["nameLine"].Add<Button>();
  // Off at first: the edit button switches it on, and the highlight follows.
  panel->editLineBtn->interactable = false;
  // `highlight` sits inside the name line, so this lookup reaches below the card's direct
  // children.
  const Node highlight = card["highlight"].With<FollowsButton>(panel->editLineBtn, 0.f);
  kit::HintFinger(highlight.Child("finger").At(290, -30));
  // It was built inactive, and FollowsButton would not run on it that way. From here on its alpha
  // alone hides it.
  highlight->SetActive(true);
  panel->editBtn = kit::RoundButton(card.Child("editBtn").At(0, -540).Scale(1.25f), "blue", "pencil").Get<Button>();
  panel->bgFront = Foreground(node);
  return panel;
}

}  // namespace

void BuildProfileScene(Node root) {
  kit::MainCamera(root);
  const Node canvas = root.Child("Canvas").Canvas();
  kit::Backdrop(canvas.Child("meadow"), "kit/meadow");
  // The four panel references must be filled before this component's Start, which goes through all
  // of them.
  const auto scene = root.Add<ProfileScene>();
  scene->firstOpenPanel = BuildFirstOpenPanel(NewPanel(canvas, "FirstOpenPanel"));
  scene->setProfilePanel = BuildSettingPanel(NewPanel(canvas, "SettingPanel"));
  scene->resultPanel = BuildResultPanel(NewPanel(canvas, "ResultPanel"));
  scene->editPanel = BuildEditPanel(NewPanel(canvas, "EditPanel"));
}
