#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/objects/template.h"
#include "engine/routines/routine.h"
#include "engine/widgets/scroll_view.h"
#include "lessons/data/library_data.h"
#include "lessons/data/library_rows.h"
#include "lessons/library/category_cell_view_script.h"

// The library's screen: a strip of categories over a page with a row of thumbnails for each topic.
// It sits on the page's scroll view.
class LibraryUI final : public engine::Component {
 public:
  // Where the category strip and the page stand while the navigation bar shows, and while it is hidden.
  struct BarLayout {
    float stripY;
    float stripHeightScale;
    float cellSpacing;
    engine::Vec3 cellScale;
    float pageTopMargin;
  };
  static constexpr BarLayout kBarShown{-240, 1, 274, {100, 100, 1}, 364};
  static constexpr BarLayout kBarHidden{0, 0.72f, 210, {78, 104, 1}, 40};
  // A header with its row.
  static constexpr float kTopicHeight = 531;

  void SelectCategory(Category* category);
  void CategoryCellViewDidTap(int categoryId);
  void ResetCategoryCellViewExcept(Category* category);
  void ResetView();
  void UpdateUI();
  void ResetContentsView();

  void OnScrollValueChange(engine::Vec2 value);
  void ShowNavigationBar() { LayOutBar(false); }
  void HiddenNavigationbar() { LayOutBar(true); }
  void SetContentPaddingTop(float value);
  void ReCaculateContentHeight();
  void SetContentHeight(float height);

  engine::Ref<engine::Object> CurrentContentView() const { return contentView; }
  engine::Ref<engine::Object> CategoryContentView() const { return GetCategoryViewPortTransform()->Child(0); }
  engine::Ref<engine::Object> GetCategoryViewPortTransform() const { return categoryView->Find("Viewport"); }

  engine::Template textHeaderViewTemplate;
  engine::Template scrollViewTemplate;
  engine::Template thumbnailViewTemplate;
  // Closes a row and says that more is to come.
  engine::Template thumbnailComingViewTemplate;
  engine::Template nativeAdsItemOrigin;
  std::shared_ptr<LibraryData> data;
  engine::Ref<engine::Object> contentView;
  engine::Ref<engine::Object> categoryView;
  engine::Ref<engine::Object> navigationBar;
  // Holds the page's viewport and cuts the page where the category strip ends.
  engine::Ref<engine::Object> pageClip;
  bool navigationbarIsHidden = false;

 private:
  void Start() override;
  void Update() override;
  void ProgressSafeArea();
  void SetupCategoryView();
  void AddHeader(const Topic& topic);
  void AddRow(const Topic& topic, const std::vector<Activity*>& activities);
  void PlaceNativeAd();
  void LayOutBar(bool hidden);
  void CutPageBelowStrip();
  engine::Routine MoveScrollViewToPostion();
  static engine::Routine SetCategoryCellToSelected(engine::Ref<CategoryCellViewScript> cell);

  engine::Ref<engine::ScrollView> _scroll;
  engine::Ref<engine::Object> _nativeAdsItem;
  // The content of the page's first row.
  engine::Ref<engine::Object> _nativeAdParentView;
  float _previousScrollPosition = 1;
  engine::ListenerId _scrollListener = 0;
};
