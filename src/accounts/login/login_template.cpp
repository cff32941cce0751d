/*
 * Builds the node trees of the sign-in and network screens in code, and hands the parts that
 * change to their scene components. The components fill in the rest when they start: sprites for
 * the device's language on one screen, the message on the other. Node names and assigned fields
 * are therefore the contract between the two sides.
 */
#include "accounts/login/login_template.h"

#include "accounts/login/login_scene.h"
#include "accounts/screen_helpers.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "kit/cast.h"
#include "kit/motions.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

using namespace account_screens;
using namespace engine;

void BuildLoginScene(Node root) {
  kit::MainCamera(root);
  const Node canvas = root.Child("Canvas").Canvas();
  kit::Sea(canvas.Child("sea"));
  kit::Character(canvas.Child("mom").At(-660, -330).Scale(1.15f), kit::Cast::Mom);
  kit::Character(canvas.Child("dad").At(660, -330).Scale(1.2f), kit::Cast::Dad);
  kit::Character(canvas.Child("gubblefin").At(0, -100), kit::Cast::Gubblefin, {{"wave", kit::act::Wave()}});

  const auto scene = root.Add<LoginScene>();
  // The three lists and the two references below are what `LoginScene::Awake` reads, so they must
  // be filled before it runs.
  scene->titlesSprites = SpritesByLanguage("shell/title_");
  scene->normalSprites = SpritesByLanguage("accounts/labels/sign_in_");
  scene->pressedSprites = SpritesByLanguage("accounts/labels/sign_in_pressed_");
  // Entry 0 is only a first picture, which `Awake` replaces by the one for the device's language.
  // Each list indexed this way needs at least one entry.
  scene->titleImg =
      canvas.Child("title").At(0, 390).Image(scene->titlesSprites[0]).Fit(1330, 420).Animate(kit::Bob()).Get<Image>();
  // No click action is attached here, because `Awake` adds `Login` itself; a second one would open
  // the gate twice.
  scene->loginBtn = canvas.Child("loginBtn").At(0, -500).Image(scene->normalSprites[0]).Add<Button>();

  // Signing in is optional, so a guest needs a way back.
  const Node home = kit::RoundButton(canvas.Child("homeBtn").Anchor(anchor::kTopLeft).At(145, -145), "orange", "home");
  OnClick(home.Get<Button>(), UISoundNames::BackBtn, [] { OpenScene(CommonConstant::SceneMain); });
}

void BuildNetworkScene(Node root) {
  kit::MainCamera(root.With<NetworkScene>());
  const Node canvas = root.Child("Canvas").Canvas();
  kit::Sea(canvas.Child("sea"), "kit/deep");
  const Node card = kit::Panel(canvas.Child("card").At(170, 60), 1300, 960);
  card.Child("picture").At(0, 230).Sprite("ui/icons/wifi_off").Fit(280, 280).Animate(kit::Sway());
  // `NetworkScene::Start` finds this node by its name and sets the term, so renaming it here alone
  // leaves the card without a message.
  card.Child("network_text").At(0, -80).Size(1080, 280).Text("", {.size = 76});
  const Node refresh = kit::RoundButton(card.Child("refreshBtn").At(0, -420).Scale(1.3f), "green", "replay");
  // `Refresh` is static, so the button needs no reference to the component.
  OnClick(refresh.Get<Button>(), UISoundNames::Btn, NetworkScene::Refresh);
  kit::Character(canvas.Child("gubblefin").At(-660, -340), kit::Cast::Gubblefin, {{"sad", kit::act::Sad()}});
}
