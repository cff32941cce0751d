/*
 * Carries a lesson from its map button through its activities. StartLesson reads and downloads the
 * data, keeps the lesson in _lessonData and hands an activity to ActivityNavigator. GoToNext looks
 * up the running activity in that kept lesson, then plays the one after it or returns to the main
 * scene.
 */
#include "lessons/navigation/lesson_manager.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/assets/addressable_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "lessons/map/ui_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/ad_break.h"
#include "lessons/progress/activity_progress_manager.h"
#include "lessons/progress/path_progress.h"

namespace _1_Activity::Framework::Common {

using TheTolvenzaCompany::English::UI::MainButton;
using TheTolvenzaCompany::English::UI::PopupManager;
using TheTolvenzaCompany::English::UI::UIManager;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;
using Tolvenza::Addressable::AddressableManager;

namespace {

std::string LessonKeyOf(const engine::Ref<MainButton>& button) { return "lesson_" + button->Owner().Name(); }

// Empty after the last lesson.
std::string LessonKeyAfter(const engine::Ref<MainButton>& button) {
  const auto& buttons = UIManager::Instance->mainButtons;
  // With 10 buttons, index 9 gives next = 10, which is past the end, so the key is empty.
  const int next = UIManager::Instance->GetButtonIndex(button) + 1;
  return next < std::ssize(buttons) ? LessonKeyOf(buttons[next]) : "";
}

}  // namespace

engine::Task<> LessonManager::StartLesson(engine::Ref<MainButton> button) {
  // Both keys are taken before the first co_await, so nothing after a wait needs the button.
  const std::string key = LessonKeyOf(button);
  const std::string nextKey = LessonKeyAfter(button);
  co_await PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  // The next lesson is read alongside this one, so that reading it again below finds it at hand.
  std::optional<engine::Task<std::shared_ptr<LessonData>>> next;
  if (!nextKey.empty()) next = AddressableManager::Instance()->AssetLoad<std::shared_ptr<LessonData>>(nextKey);
  const auto lesson = co_await AddressableManager::Instance()->AssetLoad<std::shared_ptr<LessonData>>(key);
  bool ready = false;
  if (lesson) ready = co_await DownloadLessons(lesson, nextKey);
  // On failure _lessonData and prevCnt keep their earlier values, since they are set only below.
  if (!ready) {
    PopupManager::Instance()->LoadPopup(CommonConstant::PopupError);
    co_return;
  }

  const PathProgress progress = ActivityProgressManager::Instance()->GetProgress();
  // This must come before HasSingleActivity(), which reads _lessonData without a null check.
  _lessonData = lesson;
  prevCnt = progress.stars;
  const int completed = progress.CompletedIn(lesson->GetLessonId());
  // In a lesson of 5 activities, 2 completed resumes at index 2, the third one. A count of 5 or a
  // negative count starts again at 0, as does a lesson with a single activity.
  const bool resumes = !HasSingleActivity() && completed >= 0 && completed < lesson->GetActivityNumber();
  PlayActivity(resumes ? completed : 0);
}

engine::Task<bool> LessonManager::DownloadLessons(std::shared_ptr<LessonData> lesson, std::string nextKey) {
  // This is a copy, so adding the next lesson's activities leaves the lesson's own list unchanged.
  auto activities = lesson->GetActivityData();
  if (!nextKey.empty()) {
    const auto next = co_await AddressableManager::Instance()->AssetLoad<std::shared_ptr<LessonData>>(nextKey);
    if (next) std::ranges::copy(next->GetActivityData(), std::back_inserter(activities));
  }
  try {
    co_await AddressableManager::Instance()->SetDownloadTask(activities);
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
    co_return false;
  }
  co_return true;
}

int LessonManager::GetCurrentActivityIndex() const {
  if (!_lessonData) return -1;
  const auto& activities = _lessonData->GetActivityData();
  // The search compares pointers, so the running activity must be the very object held in the
  // lesson's list, not an equal copy.
  const auto found = std::ranges::find(activities, ActivityNavigator::Instance()->ActivityData());
  return found == activities.end() ? -1 : static_cast<int>(found - activities.begin());
}

void LessonManager::GoToNext() {
  const int next = GetCurrentActivityIndex() + 1;
  // The null test has to stay first, because the other two conditions dereference _lessonData.
  if (!_lessonData || HasSingleActivity() || next >= _lessonData->GetActivityNumber()) {
    SceneLoader::Instance()->LoadScene(CommonConstant::SceneMain);
    return;
  }
  // An ad is due before the third and fifth activities, at indexes 2 and 4; other moves go
  // straight to PlayActivity.
  AdBreak::Before([this, next] { PlayActivity(next); }, next == 2 || next == 4,
                  engine::Str("show ads activity order: ", next));
}

void LessonManager::PlayActivity(int index) {
  if (_lessonData) ActivityNavigator::Instance()->StartActivity(_lessonData->GetActivityData().at(index), true);
}

void LessonManager::ClearData() {
  prevCnt = 0;
  AddressableManager::Instance()->ReleaseData(_lessonData);
}

}  // namespace _1_Activity::Framework::Common
