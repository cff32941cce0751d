/*
 * Builds the home scene's node tree in code: camera, managers, the scrolling path with its
 * lessons, effects and the top bar. UIManager is made before the path and the bar, which fill it
 * with lesson buttons, title sprites and the scroll view. Part of the wiring is by node name:
 * UIManager later looks up top buttons, the title and the profile picture, so those names must
 * match on both sides. Scrolling reaches the title through TitleChecker.
 */
#include "lessons/map/main_scene.h"

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/layout/safe_area.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/free_games/free_contents_ctrl.h"
#include "lessons/map/button_event_handler.h"
#include "lessons/map/effect_manager.h"
#include "lessons/map/lesson_balloon_data.h"
#include "lessons/map/lesson_button_templates.h"
#include "lessons/map/main_manager.h"
#include "lessons/map/map_layout.h"
#include "lessons/map/map_scenery.h"
#include "lessons/map/path_guide.h"
#include "lessons/map/title_checker.h"
#include "lessons/map/ui_manager.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::PathProgress;

namespace {

constexpr float kTopRowY = -145;
// There are six titles though the path has eight units, because the last three units share a
// region. TitleChecker::RegionAt yields 0 to 5 to match.
constexpr int kRegionCount = 6;

void BuildEffects(engine::Node canvas, engine::Node map) {
  const auto node = canvas.Child("EffectManager");
  const auto effects = node.Add<EffectManager>();
  const engine::Emitter trail{.sprites = {engine::Sprite::Named("kit/sparkle")},
                              .colors = {engine::kWhite, engine::Color::Rgb(0xffe27a)},
                              .duration = 1.4f,
                              .burst = 14,
                              .rate = 14,
                              .life = {0.5f, 0.9f},
                              .size = {24, 48},
                              .speed = {120, 240},
                              .endScale = 0};
  effects->mainConfetti = kit::ConfettiBurst(node.Child("confetti").Inactive()).Get<engine::ParticleSystem>();
  // The effect is put away after its duration, which must outlast the last chip.
  effects->mainConfetti->emitter.duration = effects->mainConfetti->emitter.life.max;
  effects->mainTrail = node.Child("trail").Inactive().Add<engine::ParticleSystem>(trail, false);
  // The holder lies in the map, so what is put there scrolls with the lessons.
  effects->fxHolder = map.Child("fxHolder");
}

void BuildPath(engine::Node canvas, const engine::Ref<UIManager>& ui) {
  const auto view = canvas.Child("Scroll View").Stretch().BlocksPointer();
  // The pivot lies where the layout's x is 0: 10400 / 26800, or about 0.39 of the width from the
  // left edge.
  const auto map =
      view.Child("Content").Size(MapLayout::kWidth, 1440).Pivot({-MapLayout::kLeft / MapLayout::kWidth, 0.5f});
  // At offset 9000 the middle of the screen shows the layout's x of -9000, inside the first
  // region.
  map.At(TitleChecker::PosUnit1, 0);
  // Children are placed from the content's pivot, as the layout counts.
  const auto path = map.Child("path").Anchor(map->Pivot());
  // Scenery goes in before the lessons and the guide, so that it lies behind them.
  BuildMapScenery(path);
  const auto balloons = engine::Assets::Get<std::shared_ptr<LessonBalloonData>>("course");
  // Lessons count from 1 and are pushed in order, so lesson n sits at index n - 1, as
  // UIManager::ButtonOf expects.
  for (int lesson = 1; lesson <= PathProgress::LessonCount; ++lesson) {
    ui->mainButtons.push_back(BuildLessonButton(path, lesson, balloons));
  }
  kit::Character(path.Child("guide").Scale(0.55f).With<PathGuide>().Child("gubblefin"), kit::Cast::Gubblefin,
                 {{"greet", engine::Clip(2).With(kit::act::Wave()), "idle"}});
  BuildEffects(canvas, path);

  ui->scrollRect = view.Add<engine::ScrollView>();
  ui->scrollRect->content = map;
  const auto titles = view.Add<TitleChecker>();
  titles->contentRect = map;
  ui->scrollRect->onValueChanged.Wire(titles, &TitleChecker::OnValueChanged);
}

// The sign of x picks the corner: 145 lies 145 units in from the left edge, and -385 lies 385
// units in from the right.
engine::Node BuildTopButton(engine::Node bar, std::string name, const std::string& color, const std::string& icon,
                            float x) {
  const auto button =
      bar.Child(std::move(name)).Anchor(x > 0 ? engine::anchor::kTopLeft : engine::anchor::kTopRight).At(x, kTopRowY);
  kit::RoundButton(button, color, icon);
  return button.With<ButtonEventHandler>(button.Get<engine::Animator>());
}

void BuildTopBar(engine::Node canvas, const engine::Ref<UIManager>& ui,
                 const engine::Ref<FreeContentsCtrl>& freeGames) {
  const auto bar = canvas.Child("top").Stretch().With<UISafeAreaSync>();
  // Sprite names count from 1, while titleSprites is indexed from 0.
  for (int region = 1; region <= kRegionCount; ++region)
    ui->titleSprites.push_back(engine::Sprite::Named(engine::Str("map/titles/region_", region)));
  const auto title = bar.Child("title").Anchor(engine::anchor::kTop).At(0, kTopRowY).Size(820, 176).Image("map/banner");
  // UIManager finds "topic" by name and takes its first child for the region's name, so that image
  // must stay first.
  title.Child("topic")
      .Size(794, 150)
      .Image("map/banner_face")
      .Tint(UIManager::GetTitleColor(0))
      .Child("name")
      .Image(ui->titleSprites[0]);

  ui->defaultIconSprite = engine::Sprite::Named("map/guest");
  const auto profile = BuildTopButton(bar, "profileBtn", "purple", "plus", 145);
  profile["icon"].Inactive();
  // Index 0 puts the picture behind the button's other children.
  profile.Child("profileIcon").At(0, 8).Size(150, 150).Image(ui->defaultIconSprite)->SetSiblingIndex(0);
  // Wired here for good; the other three get their handlers by name in UIManager::SetTopBtn.
  BuildTopButton(bar, "freeGamesBtn", "red", "games", 385)
      .Get<engine::Button>()
      ->onClick.Wire(freeGames, &FreeContentsCtrl::StartFreeContents);
  BuildTopButton(bar, "libraryBtn", "green", "library", -385);
  BuildTopButton(bar, "tvzBtn", "orange", "lock", -145);
}

}  // namespace

void BuildMainScene(engine::Node root) {
  kit::MainCamera(root);
  root.Child("MainManager").With<MainManager>();
  const auto freeGames = root.Child("FreeContentsCtrl").Add<FreeContentsCtrl>();
  const auto canvas = root.Child("Canvas").Canvas();
  const auto ui = canvas.Add<UIManager>();
  BuildPath(canvas, ui);
  kit::Bubbles(canvas.Child("bubbles"));
  BuildTopBar(canvas, ui, freeGames);
}

}  // namespace TheTolvenzaCompany::English::UI
