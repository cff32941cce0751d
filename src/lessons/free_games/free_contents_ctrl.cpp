/*
 * Loads the list of free games, downloads them and hands one at a time to ActivityNavigator, by
 * way of an ad break. StartFreeContents must have loaded the list before GoToNext is called,
 * because the step works on `_data` and `_idx`. A step then passes through CheckAndStartActivity,
 * which asks for the download of the chosen game and ends in StartActivity.
 */
#include "lessons/free_games/free_contents_ctrl.h"

#include "engine/core/random.h"
#include "engine/objects/object.h"
#include "foundation/assets/addressable_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/activity/error_manager.h"
#include "lessons/activity/ui_utils.h"
#include "lessons/map/ui_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/ad_break.h"
#include "shell/ads/ad_manager.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Common::AdBreak;
using _1_Activity::Framework::Error::ErrorManager;
using _1_Activity::Framework::Utils::UIUtils;
using TheTolvenzaCompany::English::UI::PopupManager;
using TheTolvenzaCompany::English::UI::UIManager;
using Tolvenza::Addressable::AddressableManager;

void FreeContentsCtrl::Awake() {
  // A second instance takes over: the older object is destroyed, and its list and counters go with
  // it.
  if (Instance) engine::Destroy(&Instance->Owner());
  Instance = this;
  engine::KeepAcrossScenes(&Owner());
}

engine::Task<> FreeContentsCtrl::StartFreeContents() {
  UIManager::Instance->SaveScrollPos(2);
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::FreeGamesBtnClickLearningPath);
  co_await PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  _data = co_await AddressableManager::Instance()->AssetLoad<std::shared_ptr<LessonData>>(Key);
  if (!_data || _data->GetActivityData().empty()) {
    UIUtils::ShowErrorDialog(ErrorManager::ErrorMessage::NAVIGATER_UNIT_NULL,
                             ErrorManager::ErrorCode::UNIT_NAVIGATER_NULL);
    co_return;
  }
  // A copy, so the list and the index drawn from it stay matched across the wait for the download.
  const auto games = _data->GetActivityData();
  const bool downloaded = co_await Download(games);
  if (!downloaded) co_return;
  _idx = engine::Random::Index(games);
  StartActivity(games[_idx], false);
}

engine::Task<bool> FreeContentsCtrl::Download(std::vector<std::shared_ptr<BaseActivityData>> games) {
  // A failure becomes a dialog and a false result, so callers just test the result before they
  // start a game.
  try {
    co_await AddressableManager::Instance()->SetDownloadTask(games);
  } catch (const std::exception& failure) {
    UIUtils::ShowErrorDialog(failure.what(), ErrorManager::ErrorCode::ADDRESSABLE_BUNDLE_DOWNLOAD_FAILURE);
    co_return false;
  }
  co_return true;
}

void FreeContentsCtrl::GoToNext(bool dir, bool btnClicked) {
  const int count = static_cast<int>(_data->GetActivityData().size());
  // Adding count - 1 steps back without a negative remainder: with 5 games, 0 goes back to 4, and
  // 4 goes forward to 0. The list must not be empty.
  _idx = (_idx + (dir ? 1 : count - 1)) % count;
  CheckAndStartActivity(btnClicked ? AdBreak::CountOccasion() : CountFinishedGame());
}

bool FreeContentsCtrl::CountFinishedGame() {
  IncreaseAdsCount();
  // The test passes at 3, so counting from 0 the third finished game asks for an ad.
  if (!CheckAdsCount()) return false;
  _adsCnt = 0;
  AdManager::Instance()->ResetAdsCount();
  return true;
}

engine::Task<> FreeContentsCtrl::CheckAndStartActivity(bool checkAd) {
  const std::vector games{_data->GetActivityData().at(_idx)};
  const bool downloaded = co_await Download(games);
  if (downloaded) StartActivity(games.front(), checkAd);
}

void FreeContentsCtrl::StartActivity(std::shared_ptr<BaseActivityData> activity, bool checkAd) {
  playingFree = true;
  // The lambda holds its own shared pointer, so the game's data outlives this call if the ad comes
  // first.
  AdBreak::Before([activity] { ActivityNavigator::Instance()->StartActivity(activity, false); }, checkAd, "show ads");
}
