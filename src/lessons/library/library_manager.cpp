/*
 * Holds the state of the library and decides which activity runs next. SetData comes first, then
 * CategoryList, whose result GetCategoryById searches, and then SetDataForCurrentCategory, which
 * builds the rows for the page and the play list for stepping. Starting from a thumbnail and
 * stepping forward or back both end in GoToNextContentInternal, which keeps the play index in line
 * with the running activity.
 */
#include "lessons/library/library_manager.h"

#include <algorithm>
#include <string>

#include "engine/assets/translations.h"
#include "engine/core/strings.h"
#include "foundation/assets/addressable_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/ad_break.h"
#include "shell/ads/ad_manager.h"
#include "shell/native/kw_native_popup_controller.h"

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Common::AdBreak;
using Kestrowind::Util::KWNativePopupController;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;
using Tolvenza::Addressable::AddressableManager;

const std::vector<Category*>& LibraryManager::CategoryList() {
  _categories.clear();
  _data->GetCategoryItems(_categories);
  return _categories;
}

Category* LibraryManager::GetCategoryById(int id) const {
  const auto found = std::ranges::find(_categories, id, &Category::id);
  return found == _categories.end() ? nullptr : *found;
}

// A null category empties the rows and the play list but leaves the remembered category as it was.
void LibraryManager::SetDataForCurrentCategory(Category* category) {
  _topics.clear();
  _playList.clear();
  if (!category) return;
  _category = category;
  _currentPlayIndex = 0;
  std::vector<Topic*> topics;
  std::vector<Activity*> activities;
  _data->GetTopicItems(topics);
  _data->GetActivityItems(activities);

  for (auto* topic : topics) {
    if (topic->categoryId() != category) continue;
    // The reference into `_topics` holds just for this turn of the loop, since the next
    // emplace_back may move the rows.
    auto& row = _topics.emplace_back(topic, std::vector<Activity*>()).second;
    for (auto* activity : activities) {
      if (activity->topicId() != topic) continue;
      row.push_back(activity);
      // Activities still to come stay in the row but not in the play list. A row of A, B and C
      // with B to come gives the play list A, C, so C has play index 1.
      if (!activity->isComingSoon()) _playList.push_back(activity);
    }
  }
}

void LibraryManager::ClearData() {
  _topics.clear();
  _playList.clear();
  _category = nullptr;
  _currentPlayIndex = 0;
  ContentOffsetInScrollView = {};
}

engine::Task<> LibraryManager::StartActivity(Activity* activity, bool /*continuous*/) {
  const bool downloaded = co_await ActivityHasDownloaded(activity);
  if (downloaded) {
    StartActivity(activity);
  } else {
    // The start is left to the callback, so a missing bundle is requested before the activity is
    // opened.
    AddressableManager::Instance()->DownloadActivities(std::vector<Activity*>{activity},
                                                       [this, activity] { StartActivity(activity); });
  }
}

engine::Task<bool> LibraryManager::ActivityHasDownloaded(Activity* activity) {
  const std::string key = activity->activityData()->GetKey();
  // Songs are streamed.
  if (engine::Contains(key, "song")) co_return true;
  co_return co_await AddressableManager::Instance()->CheckBundleDownloaded(key);
}

void LibraryManager::StartActivity(Activity* activity) {
  // Saved before the scene is left; LibraryUI puts the page back to this offset when it is built
  // again.
  if (scrollView) ContentOffsetInScrollView = scrollView->content->AnchoredPosition();
  const auto found = std::ranges::find(_playList, activity);
  // An activity that is not in the play list, such as one still to come, starts nothing.
  if (found != _playList.end()) GoToNextContentInternal(static_cast<int>(found - _playList.begin()));
}

void LibraryManager::GoToNext() { Step(1, AdBreak::CountOccasion); }

void LibraryManager::GoToPrev() { Step(-1, AdBreak::CountOccasion); }

void LibraryManager::GoToNextWithAds() {
  Step(1, [] { return AdManager::Instance()->CheckLibraryAdsCount(); });
}

// The ad test is passed as a function so that it runs after the range check: a press at either end
// shows the toast and counts no occasion. With 3 activities and index 2, a step forward gives
// target 3 and stops here. An empty list stops both ways.
void LibraryManager::Step(int by, bool (*isAdDue)()) {
  const int target = _currentPlayIndex + by;
  if (target < 0 || target >= std::ssize(_playList)) {
    KWNativePopupController::ShowToast(engine::Translations::Get(by < 0 ? "toast_first_content" : "toast_end_content"),
                                       false);
    return;
  }
  AdBreak::Before([this, target] { GoToNextContentInternal(target); }, isAdDue(), "show ads");
}

void LibraryManager::GoToNextContentInternal(int index) {
  // at() throws on a bad index before `_currentPlayIndex` is touched.
  ActivityNavigator::Instance()->StartActivity(_playList.at(index)->activityData(), false);
  _currentPlayIndex = index;
}

void LibraryManager::MoveToMain() {
  // The categories, the data and the row offsets are kept; the choice of category, the rows and
  // the page offset go.
  ClearData();
  isLibraryPlayMode = false;
  SceneLoader::Instance()->LoadScene(CommonConstant::SceneMain);
}
