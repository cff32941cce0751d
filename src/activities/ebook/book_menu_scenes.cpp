/*
 * Builds the two scenes of the book menu and registers them by name. In the menu, pressing an
 * entry calls `JumpScene` on the `EbookManager`, which keeps the chosen name in a static and loads
 * the book scene. That scene looks the name up on the shelf and hands the book's activity data to
 * a `GamePlayer`. The way back is the menu button or, once the book has ended, `MenuReturn`.
 */
#include "activities/ebook/book_menu_scenes.h"

#include "activities/ebook/ebook_framework.h"
#include "activities/ebook/ebook_manager.h"
#include "engine/assets/assets.h"
#include "engine/objects/scenes.h"
#include "engine/routines/wait.h"
#include "engine/widgets/button.h"
#include "foundation/touch/touch_event_system.h"
#include "kit/cast.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/activity/game_player.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;

namespace {

constexpr const char* kMenuScene = "BookMenuScene";

// The first book, when none was chosen.
Json ShelvedBook(const std::string& name) {
  const Json shelf = Assets::Get<Json>("book_menu/shelf");
  return shelf[shelf.Has(name) ? name : EbookManager::kContentNames[0]];
}

// Goes back to the menu before the ending would move on to a next activity.
class MenuReturn final : public Component {
  void Start() override { StartRoutine(CorReturn()); }
  // `Instance` is set in `EbookFramework::InitGame`, so it may still be null when this routine
  // starts.
  Routine CorReturn() {
    while (!EbookFramework::Instance || !EbookFramework::Instance->IsGameEnd()) co_await NextFrame();
    co_await Seconds(3.8);
    Scenes::Load(kMenuScene);
  }
};

// The entry's name is its key on the shelf, while `index` picks the book to open. It also sets the
// bobbing, from 2.4 for the first entry to 3.2 for the fifth, so that they do not move alike.
void BuildShelfEntry(Node entry, const Ref<EbookManager>& menu, int index) {
  entry.Image(ShelvedBook(entry->Name())["cover"].Text()).Animate(kit::Bob(8, 2.4f + 0.2f * static_cast<float>(index)));
  entry.Add<Button>()->onClick.Wire(menu, [=] { menu->JumpScene(index); });
  const Node bar = entry.Child("downloadbar").At(0, -174).Size(300, 12).Fill(kWhite);
  bar.Add<Slider>()->fill = bar.Child("fill").Fill(kit::kYellow);
  bar.Get<Slider>()->SetEnabled(false);
  entry.Add<Tolvenza::Dev::DownloadIcon>()->m_playIcon = entry.Child("play").At(190, -110).Sprite("ui/icons/play");
}

void BuildBookMenu(Node root) {
  kit::MainCamera(root);
  const Node canvas = root.Child("Canvas").Canvas();
  // Its `Awake` looks for the shelf node by name, so that name must match the one given below.
  const auto menu = canvas.Add<EbookManager>();
  kit::Backdrop(canvas.Child("room"), "kit/room");
  kit::Character(canvas.Child("host").At(-760, -400), kit::Cast::Gubblefin, {{"wave", kit::act::Wave()}});
  const Node shelf = canvas.Child("gubblekinds_submain_book");
  constexpr Vec2 kPlaces[] = {{-580, 280}, {0, 280}, {580, 280}, {-240, -160}, {340, -160}};
  for (int i = 0; i < std::ssize(kPlaces); ++i) {
    BuildShelfEntry(shelf.Child(EbookManager::kContentNames[i]).At(kPlaces[i]), menu, i);
  }
}

void BuildBookScene(Node root) {
  kit::MainCamera(root);
  root.Child("TouchEventSystem").With<Kestrowind::Dev::TouchEventSystem>();
  const auto player = root.Child("GamePlayer").With<MenuReturn>().Add<Kestrowind::Dev::GamePlayer>();
  player->isTestMode = true;
  player->testData = Assets::Data<EbookData>(ShelvedBook(EbookManager::EbookContentName)["activity"]);

  // The name `Btns` matters: the page turn finds button groups by it and hides them while it takes
  // its picture.
  const Node buttons = root.Child("Canvas").Canvas().Order(SortingLayer::Overlay, -1).Child("Btns").Stretch();
  const Node back = kit::RoundButton(buttons.Child("menuBtn").Anchor(anchor::kTopLeft).At(145, -145), "orange", "back");
  back.Get<Button>()->onClick.Wire(player, [] { Scenes::Load(kMenuScene); });
}

}  // namespace

void RegisterBookMenu() {
  Scenes::Register(kMenuScene, BuildBookMenu);
  Scenes::Register(EbookManager::kBookScene, BuildBookScene);
}

}  // namespace TheTolvenzaCompany::Ebook
