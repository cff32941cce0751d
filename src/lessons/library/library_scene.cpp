/*
 * Builds the library scene as a tree of nodes and registers it together with the category icons.
 * The page, the title bar, the category strip and the home button are built once with the scene,
 * while headers, rows and cells are passed to LibraryUI as templates that it instantiates per
 * topic and activity. Several nodes are found later by name or child index, so names and the order
 * of children are part of the contract with LibraryUI and the cell scripts.
 */
#include "lessons/library/library_scene.h"

#include <memory>
#include <string>

#include "engine/animation/clip.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/drawing/grouping.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/drawing/text_style.h"
#include "engine/objects/node.h"
#include "engine/objects/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/layout/safe_area.h"
#include "foundation/services/common_constant.h"
#include "foundation/touch/touch_event_system.h"
#include "foundation/touch/touch_reciever.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/data/library_data.h"
#include "lessons/library/category_cell_view_script.h"
#include "lessons/library/home_btn.h"
#include "lessons/library/library_thumbnail_script.h"
#include "lessons/library/library_ui.h"
#include "shell/ads/native_ads_item.h"

using Kestrowind::Dev::TouchEventSystem;
using Kestrowind::Dev::TouchReciever;

namespace {

using Axis = engine::LinearLayout::Axis;

// Shared by the bar, the top inset of the page and the home button, which sits at half of it, 120
// below the top.
constexpr float kBarHeight = 240;
constexpr float kStripHeight = 320;
// The card of the category cells: round and white-edged, with the sea beside it.
constexpr engine::Vec2 kStripCard{1380, 330};
// A header and its row together must measure LibraryUI::kTopicHeight, from which the page's height
// is reckoned. BuildTopicRow therefore takes what the header leaves.
constexpr float kHeaderHeight = 141;
constexpr engine::Vec2 kThumbnailSize{520, 360};

// As wide as the page, which lays it out.
engine::Node PageLine(engine::Node line, float height) {
  // The anchors span the parent's upper edge, so a width delta of 0 means exactly the parent's
  // width.
  line->SetAnchors({0, 1}, {1, 1});
  line->SetSizeDelta({0, height});
  return line;
}

void BuildTopicHeader(engine::Node root) {
  PageLine(root, kHeaderHeight).Add<engine::LinearLayout>(Axis::Horizontal)->alignment = {0, 0};
  // Must stay the first child: LibraryUI::AddHeader sets the topic's title on Child(0).
  root.Child("title").Size(1500, 120).Text("", {.size = 80, .outline = 8, .align = engine::TextAlign::Left});
}

void BuildTopicRow(engine::Node root) {
  const float height = LibraryUI::kTopicHeight - kHeaderHeight;
  const auto viewport = PageLine(root, height).BlocksPointer().Child("Viewport").Stretch();
  // The width of 0 is a starting value; the fitter widens the row to its cells, while the height
  // stays fixed.
  const auto row = viewport.Child("Row")
                       .Anchor(engine::anchor::kLeft)
                       .Pivot(engine::anchor::kLeft)
                       .Size(0, height)
                       .With<engine::SizeFitter>(true, false);
  row.Add<engine::LinearLayout>(Axis::Horizontal, 36.f)->alignment = engine::anchor::kLeft;
  // AddRow fills the cells into this `content`, and a thumbnail looks up to this scroll view to
  // save the row's offset.
  root.Add<engine::ScrollView>()->content = row;
}

engine::Node Cell(engine::Node root) { return root.Size(kThumbnailSize.x, kThumbnailSize.y); }

void BuildThumbnail(engine::Node root) {
  // OnThumbnailClick plays the clip by the name "click" and does nothing without the animator.
  Cell(root).Image("library/more").Animator({{"idle", engine::Clip()}, {"click", kit::Squash()}});
  root.Add<engine::Button>()->onClick.Wire(root.Add<LibraryThumbnailScript>(),
                                           &LibraryThumbnailScript::OnThumbnailClick);
  // LibraryThumbnailScript finds "PlayBtn" and "ComingSoon" by these names, and ResetView decides
  // which of them shows.
  root.Child("PlayBtn").At(175, -95).Scale(0.62f).Image("ui/round_red").Child("icon").At(4, 4).Sprite("ui/icons/play");
  const auto veil = Cell(root.Child("ComingSoon")).Image("ui/rounded").Tint(kit::kInk.WithAlpha(0.6f));
  veil.Child("label").Size(460, 120).Term("library_coming_soon", {.color = engine::kWhite});
}

// Closes a row. It has neither a button nor a thumbnail script, so a tap opens nothing and
// ResetContentsView passes it by.
void BuildClosingCell(engine::Node root) {
  Cell(root).Image("library/more").Child("label").At(0, -110).Size(440, 90).Term("library_coming_soon", {.size = 56});
}

void BuildNativeAdCell(engine::Node root) {
  // The outer node and the card are both as large as a thumbnail, so the ad fills one place in the
  // row. Its texts and pictures start out empty.
  const auto card = Cell(Cell(root).With<NativeAdsItem>().Child("bg")).Image("ui/panel");
  card.Child("headline").At(70, 60).Size(290, 140).Text("", {.size = 44});
  card.Child("icon").At(-155, 60).Size(120, 120).Image(engine::Sprite());
  card.Child("body").At(0, -80).Size(430, 120).Text("", {.size = 34, .bold = false});
  card.Child("adChoices").At(200, 130).Size(44, 44).Image(engine::Sprite());
}

// A cell is measured in world units, so its label scales itself back.
void BuildCategoryIcon(engine::Node root, const std::string& name) {
  const std::string sprite = "library/categories/" + name;
  // The template wears the selected picture, which the cell's Start reads and keeps. The plain one
  // is given as `defaultImg`: for "words" the pair is words_selected and words.
  root.Scale(100).Sprite(sprite + "_selected").Get<engine::SpriteRenderer>()->canvasUnitsPerLocalUnit = 100;
  root.Touchable(2.4f, 2.4f).With<TouchReciever>().Animate(kit::Pulse(1.6f, 1.06f));
  root.Add<CategoryCellViewScript>()->defaultImg = engine::Sprite::Named(sprite);
  // The cell's scale of 100 times 0.01 gives the label a scale of 1, and its offset of -1.42 comes
  // to 142 canvas units below the centre.
  root.Child("label").At(0, -1.42f).Scale(0.01f).Size(300, 70).Text("", {.size = 50});
}

engine::Node BuildCategoryStrip(engine::Node screen) {
  const auto strip = PageLine(screen.Child("CategoryView"), kStripHeight)
                         .Pivot(engine::anchor::kTop)
                         .At(0, LibraryUI::kBarShown.stripY);
  // CutPageBelowStrip looks for "card" by name and measures its lower edge; without it the edge of
  // the whole strip would count.
  kit::Panel(strip.Child("card").At(0, -10), kStripCard.x, kStripCard.y).BlocksPointer();
  const auto cells = strip.Child("Viewport").Stretch().Child("CategoryContent").At(0, 22);
  cells.Add<engine::LinearLayout>(Axis::Horizontal, LibraryUI::kBarShown.cellSpacing);
  return strip;
}

// The title hangs in the sea, as the map's does; the page is held below it.
void BuildNavigationBar(engine::Node screen) {
  const auto bar = PageLine(screen.Child("bar"), kBarHeight).Pivot(engine::anchor::kTop).BlocksPointer();
  const auto title = bar.Child("title").Size(760, 170).Image("ui/pill_blue");
  title.Child("label").Stretch({44, 34, 44, 22}).Term("library_title", kit::Light(88));
}

// Drawn after the strip, which slides up over the rest of the bar.
engine::Node BuildHomeButton(engine::Node screen) {
  const auto holder = screen.Child("Navigationbar").Stretch().With<UISafeAreaSync>().With<Navigationbar>();
  const auto button = kit::RoundButton(
      holder.Child("HomeBtn").Anchor(engine::anchor::kTopLeft).At(145, -kBarHeight / 2), "orange", "home");
  const auto home = button.Add<HomeBtn>();
  // LayOutBar swaps these two: orange while the bar is shown, blue while it is hidden.
  home->normalImg = engine::Sprite::Named("ui/round_orange");
  home->selectedImg = engine::Sprite::Named("ui/round_blue");
  button.Get<engine::Button>()->onClick.Wire(home, &HomeBtn::BackButtonClick);
  return holder;
}

engine::Ref<LibraryUI> BuildPage(engine::Node screen) {
  const auto view = screen.Child("MainContentView").Stretch({.top = kBarHeight}).With<UISafeAreaSync>();
  // ProgressSafeArea reaches the page as the first child of "MainContentView", so nothing may be
  // put before it.
  const auto page = view.Child("Page").Stretch().BlocksPointer();
  // Cut at the foot of the title, or of the category strip when that reaches lower: no row shows beneath them.
  // The viewport keeps the page's height, so the cut moves no row.
  const auto clip = page.Child("Clip").Stretch().With<engine::RectMask>();
  // The first child of the clip, which CutPageBelowStrip moves against the cut by index.
  const auto viewport = clip.Child("Viewport").Stretch();
  // The height starts at 0 and is set by LibraryUI once the number of topics is known.
  const auto content = PageLine(viewport.Child("Content"), 0).Pivot(engine::anchor::kTop);
  const auto layout = content.Add<engine::LinearLayout>(Axis::Vertical);
  layout->alignment = engine::anchor::kTop;
  layout->padding.top = LibraryUI::kBarShown.pageTopMargin;
  const auto scroll = page.Add<engine::ScrollView>();
  scroll->content = content;
  // The page scrolls up and down; the rows inside it bring their own scroll views for the sideways
  // movement.
  scroll->horizontal = false;
  scroll->vertical = true;
  const auto ui = page.Add<LibraryUI>();
  ui->contentView = content;
  ui->pageClip = clip;
  return ui;
}

void BuildLibraryScene(engine::Node root) {
  kit::MainCamera(root);
  root.Child("TouchEventSystem").With<TouchEventSystem>();
  const auto screen = root.Child("Canvas Common").Canvas();
  // The order of the calls is the order of drawing: sea, page, bar, strip and home button, so the
  // page passes beneath the three that follow it.
  kit::Sea(screen.Child("sea"));
  const auto ui = BuildPage(screen);
  BuildNavigationBar(screen);
  ui->categoryView = BuildCategoryStrip(screen);
  ui->navigationBar = BuildHomeButton(screen);
  // LibraryUI::Start hands this to LibraryManager before it asks for the categories, so it is set
  // while the scene is being built.
  ui->data = engine::Assets::Get<std::shared_ptr<LibraryData>>("library");
  ui->textHeaderViewTemplate = {"TopicHeader", BuildTopicHeader};
  ui->scrollViewTemplate = {"TopicRow", BuildTopicRow};
  ui->thumbnailViewTemplate = {"Thumbnail", BuildThumbnail};
  ui->thumbnailComingViewTemplate = {"MoreToCome", BuildClosingCell};
  ui->nativeAdsItemOrigin = {"NativeAd", BuildNativeAdCell};
}

}  // namespace

void RegisterLibraryScene() {
  engine::Scenes::Register(CommonConstant::SceneLibrary, BuildLibraryScene);
  for (const std::string name : {"letters", "words", "games", "books", "songs"}) {
    // The name is captured by value, because the loop's string is gone by the time a template is
    // built.
    engine::Assets::RegisterTemplate("library/category_" + name,
                                     [name](engine::Node root) { BuildCategoryIcon(root, name); });
  }
}
