/*
 * Fills the library page for the chosen category and lays out the strip and the home button as the
 * child scrolls. Start passes the data to LibraryManager, builds the category cells and selects a
 * category; a tap on a cell selects another. Each selection runs through SelectCategory, which
 * renews the manager's rows, clears the old page and builds the new one. The native ad is created
 * once and then moved from page to page.
 */
#include "lessons/library/library_ui.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/routines/wait.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/library/home_btn.h"
#include "lessons/library/library_manager.h"
#include "lessons/library/library_thumbnail_script.h"
#include "shell/ads/ad_manager.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"

namespace {

constexpr float kPageMargin = 47;
// The rows reach a little past the edges of the page.
constexpr float kRowWidening = 13;
// The letters are complete, so their rows announce nothing more.
constexpr int kLettersCategoryId = 1;

// Looks at the left edge alone: a safe area that starts at 0 counts as having no notch.
bool HasNotch() { return engine::Screen::SafeArea().min.x != 0; }

float PageLeftMargin() { return HasNotch() ? 200 : kPageMargin; }

}  // namespace

void LibraryUI::Start() {
  SoundController::Instance()->PlayBGMSoundByControl(UISoundNames::LibraryBgm);
  _scroll = Owner().Get<engine::ScrollView>();
  const auto library = LibraryManager::Instance();
  // The manager needs the data before SetupCategoryView asks it for the categories.
  library->SetData(data);
  library->scrollView = _scroll;
  library->isLibraryPlayMode = true;

  ProgressSafeArea();
  SetupCategoryView();
  // Comes after SetupCategoryView, which chooses the first category when none is remembered.
  SelectCategory(library->GetCategory());
  StartRoutine(MoveScrollViewToPostion());
  AdManager::Instance()->LoadNative();
}

void LibraryUI::Update() {
  // The screen may change its size or its safe area.
  CutPageBelowStrip();
  // Waits, frame by frame, for a first row and a loaded ad. Once the item exists, this stops here
  // and PlaceNativeAd does the rest.
  if (_nativeAdsItem || !_nativeAdParentView || !nativeAdsItemOrigin) return;
  if (!AdManager::Instance()->CheckCanShowAds() || !AdManager::Instance()->CheckNativeAdsLoaded()) return;
  _nativeAdsItem = engine::Instantiate(nativeAdsItemOrigin, _nativeAdParentView);
  PlaceNativeAd();
}

void LibraryUI::PlaceNativeAd() {
  if (!_nativeAdsItem || !_nativeAdParentView) return;
  _nativeAdsItem->SetParent(_nativeAdParentView, false);
  // The ad is already among the children when they are counted. A row of 5 cells plus the ad puts
  // it at index 1, the second place; alone in the row it gets index 0.
  _nativeAdsItem->SetSiblingIndex(std::min(1, _nativeAdParentView->ChildCount() - 1));
  _nativeAdsItem->SetActive(true);
}

// With a notch the page runs on beneath it, out of the safe area.
void LibraryUI::ProgressSafeArea() {
  if (!HasNotch()) return;
  const auto page = engine::Find("MainContentView")->Child(0);
  // The page starts 170 further left, so the left margin of 200 used with a notch leaves its
  // content 30 inside the safe area.
  page->SetOffsets({-170, page->OffsetMin().y}, {170, page->OffsetMax().y});
}

engine::Routine LibraryUI::MoveScrollViewToPostion() {
  // UpdateUI has just set the page to its top, and the saved offset is applied a frame later, when
  // the new page has been laid out.
  co_await engine::NextFrame();
  contentView->SetAnchoredPosition(LibraryManager::Instance()->ContentOffsetInScrollView);
}

void LibraryUI::SetupCategoryView() {
  CategoryCellViewScript::CategoryCellTap.AddListener(this, &LibraryUI::CategoryCellViewDidTap);
  const auto library = LibraryManager::Instance();
  for (auto* category : library->CategoryList()) {
    const auto cell = engine::Instantiate(category->Icon(), CategoryContentView())->Get<CategoryCellViewScript>();
    cell->CategoryId = category->id();
    cell->Owner().GetInChildren<engine::Text>()->SetTerm(category->name());
    // With no remembered category, as on a first visit, the first in the list is taken.
    if (!library->GetCategory()) library->SetCategory(category);
    if (category == library->GetCategory()) StartRoutine(SetCategoryCellToSelected(cell));
  }
}

engine::Routine LibraryUI::SetCategoryCellToSelected(engine::Ref<CategoryCellViewScript> cell) {
  // The cell's own Start reads the selected picture and then sets the default look. Selecting it
  // without a wait would be undone by that.
  co_await engine::Seconds(0.1);
  cell->SetToSelectedStatus();
}

void LibraryUI::CategoryCellViewDidTap(int categoryId) {
  // Must precede SelectCategory, because AddRow would otherwise restore offsets saved before the
  // tap.
  LibraryManager::Instance()->contentsOffsetDic.clear();
  auto* category = LibraryManager::Instance()->GetCategoryById(categoryId);
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::CategoryBtnClickLibrary,
                                  engine::Json::Object({{FirebaseEvent::Param::CategoryName, category->name()}}));
  SelectCategory(category);
  ResetCategoryCellViewExcept(category);
}

void LibraryUI::ResetCategoryCellViewExcept(Category* category) {
  for (const auto& cell : CategoryContentView()->GetAllInChildren<CategoryCellViewScript>()) {
    // The tapped cell is left out, as it has already put itself into the selected look.
    if (cell->CategoryId != category->id()) cell->SetToDefaultStatus();
  }
}

void LibraryUI::SelectCategory(Category* category) {
  // The rows in the manager must be renewed first, since UpdateUI builds the page from them.
  LibraryManager::Instance()->SetDataForCurrentCategory(category);
  ResetView();
  UpdateUI();
}

void LibraryUI::ResetView() {
  // The page's rebuild moves it, which is no scroll of the child's.
  _scroll->onValueChanged.RemoveListener(_scrollListener);
  // 1 is the top of the page, where a new one begins.
  _previousScrollPosition = 1;
  _scroll->velocity = {};
  if (_nativeAdsItem) {
    _nativeAdsItem->SetActive(false);
    // Taken out of its row before the rows are destroyed, so that the same ad can go into the next
    // page.
    _nativeAdsItem->SetParent(nullptr, false);
  }
  for (const auto& child : contentView->Children()) {
    // Destruction waits for the end of the frame; the new page must not be laid out below the old.
    child->SetActive(false);
    engine::Destroy(child);
  }
}

void LibraryUI::UpdateUI() {
  // Forgets the old row; the first call of AddRow then sets the new one as the ad's place.
  _nativeAdParentView = nullptr;
  for (const auto& [topic, activities] : LibraryManager::Instance()->Topics()) {
    AddHeader(*topic);
    AddRow(*topic, activities);
  }
  contentView->SetAnchoredPosition({});
  // Added after the page has been moved to its top, so that move is not taken for a scroll.
  _scrollListener = _scroll->onValueChanged.AddListener(this, &LibraryUI::OnScrollValueChange);
  ReCaculateContentHeight();
  PlaceNativeAd();
  // A row without its width would spring back from its restored offset.
  engine::Canvas::ForceUpdate();
}

void LibraryUI::AddHeader(const Topic& topic) {
  const auto header = engine::Instantiate(textHeaderViewTemplate, contentView);
  header->Child(0)->Get<engine::Text>()->SetTerm(topic.title());
  header->Get<engine::LinearLayout>()->padding.left = PageLeftMargin();
}

void LibraryUI::AddRow(const Topic& topic, const std::vector<Activity*>& activities) {
  const auto library = LibraryManager::Instance();
  const auto rowView = engine::Instantiate(scrollViewTemplate, contentView);
  rowView->SetSizeDelta(rowView->SizeDelta() + engine::Vec2{kRowWidening, 0});
  // The cells go into the content, not the row view, so that they scroll with it.
  const auto row = rowView->Get<engine::ScrollView>()->content;
  if (!_nativeAdParentView) _nativeAdParentView = row;
  auto& padding = row->Get<engine::LinearLayout>()->padding;
  padding.left = PageLeftMargin();
  padding.right = kPageMargin;

  for (auto* activity : activities) {
    const auto thumbnail = engine::Instantiate(thumbnailViewTemplate, row)->Get<LibraryThumbnailScript>();
    // ResetView reads the activity, so it has to be set first.
    thumbnail->ActivityData = activity;
    thumbnail->ResetView();
  }
  if (library->GetCategory()->id() != kLettersCategoryId) engine::Instantiate(thumbnailComingViewTemplate, row);
  if (library->contentsOffsetDic.contains(topic.id())) row->SetAnchoredPosition(library->contentsOffsetDic[topic.id()]);
}

void LibraryUI::ResetContentsView() {
  // Refreshes the thumbnails in place, without rebuilding the page or losing its position.
  for (const auto& thumbnail : contentView->GetAllInChildren<LibraryThumbnailScript>()) thumbnail->ResetView();
}

void LibraryUI::OnScrollValueChange(engine::Vec2 value) {
  const float verticalOffset = value.y * contentView->Size().y;
  // Ignores positions past either end, where the page springs back, as well as an unchanged
  // position and the exact zero. The last accepted position stays the one to compare with.
  if (verticalOffset < 0 || value.y >= 1 || value.y == _previousScrollPosition || value == engine::Vec2()) return;
  // The value falls as the child scrolls down: from 0.8 to 0.6 the bar is hidden, from 0.6 to 0.7
  // it is shown again.
  LayOutBar(value.y < _previousScrollPosition);
  _previousScrollPosition = value.y;
  engine::Log::Debug("vertical offsete:", verticalOffset);
}

void LibraryUI::LayOutBar(bool hidden) {
  navigationbarIsHidden = hidden;
  const auto home = navigationBar->GetInChildren<HomeBtn>();
  hidden ? home->SetHighlightedStatus() : home->SetNormalStatus();

  const BarLayout& layout = hidden ? kBarHidden : kBarShown;
  categoryView->SetAnchoredPosition({0, layout.stripY});
  categoryView->SetLocalScale({1, layout.stripHeightScale, 1});
  CategoryContentView()->Get<engine::LinearLayout>()->spacing = layout.cellSpacing;
  for (const auto& cell : CategoryContentView()->Children()) cell->SetLocalScale(layout.cellScale);
  SetContentPaddingTop(layout.pageTopMargin);
  // Comes last, because the cut is measured from the strip's new place and scale.
  CutPageBelowStrip();
}

void LibraryUI::CutPageBelowStrip() {
  if (!pageClip) return;
  const auto page = pageClip->Parent();
  const auto card = categoryView->Find("card");
  const auto& foot = card ? card : categoryView;
  // The card's lower edge is taken through world space into the page's own coordinates, so the
  // strip's place and scale are accounted for.
  const float footY = page->ToLocal(foot->ToWorld({0, foot->LocalRect().min.y})).y;
  // With the page's top at 500 and the card's foot at 380 the cut is 120. A foot above the page's
  // top gives 0.
  const float cut = std::max(0.f, page->LocalRect().max.y - footY);
  // Update calls this every frame, so an unchanged cut leaves the layout alone.
  if (pageClip->OffsetMax().y == -cut) return;
  pageClip->SetOffsets({}, {0, -cut});
  // The viewport is raised by as much as the clip was lowered, so its upper edge stays where it
  // was.
  pageClip->Child(0)->SetOffsets({}, {0, cut});
}

void LibraryUI::SetContentPaddingTop(float value) try {
  const auto layout = contentView->Get<engine::LinearLayout>();
  if (!layout) return;
  layout->padding.top = value;
  // The new padding is applied at once, and the content's height is then reckoned with it. An
  // exception on the way is logged and passed on.
  layout->Arrange();
  ReCaculateContentHeight();
} catch (const std::exception&) {
  engine::Log::Error("[LibraryUI] set content top exception");
  throw;
}

void LibraryUI::ReCaculateContentHeight() {
  const auto& padding = contentView->Get<engine::LinearLayout>()->padding;
  const auto topics = static_cast<float>(LibraryManager::Instance()->Topics().size());
  // Wide screens get the smaller foot: 2400 by 1080 is about 2.2 and gives 110, 1920 by 1080 is
  // about 1.8 and gives 150.
  const float foot = engine::Screen::Width() / engine::Screen::Height() >= 2 ? 110 : 150;
  // Counts kTopicHeight per topic, so the header and row templates must together keep to that
  // height or the page would end too early or too late.
  SetContentHeight(padding.top + kTopicHeight * topics + padding.bottom + foot);
}

void LibraryUI::SetContentHeight(float height) {
  if (!_scroll->content) return engine::Log::Error("RectTransform is not assigned.");
  // The width is kept, as it follows from the anchors.
  _scroll->content->SetSize({_scroll->content->Size().x, height});
}
