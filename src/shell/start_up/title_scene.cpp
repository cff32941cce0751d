/*
 * Runs the start-up checks and the opening as separate coroutines that meet at _versionFetched.
 * CorStart sets up accounts and assets, waits for the patcher and the push dialog, and then turns
 * to the permission notice. Opening starts a timer and CorOpening, which shows the title when the
 * opening is over, waits for the version and moves on to the main scene. The active state of
 * openingObj is the signal between them: the timer and Skip both end the opening by switching that
 * object off.
 */
#include "shell/start_up/title_scene.h"

#include "accounts/profiles/profile_manager.h"
#include "accounts/wrapper/kw_membership_utils.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/routines/wait.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "foundation/assets/addressable_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/utils/utils.h"
#include "shell/analytics/kw_firebase_manager.h"
#include "shell/native/kw_native_popup_controller.h"
#include "shell/patcher/kw_patcher_data_parsor.h"
#include "shell/patcher/kw_patcher_module.h"
#include "shell/push/push_agree_dialog.h"
#include "shell/start_up/kw_permission_notice.h"

namespace TheTolvenzaCompany::English::UI {

using namespace engine;
using namespace Kestrowind::Util;
using Patcher::KWPatcherModule;
using Tolvenza::Tvz::KWTVZWrapper;

void TitleScene::Awake() {
  if (!titleTrans || titles.empty()) return;
  // In single precision 16:9 lies just above this, and so counts as wide.
  titleTrans->SetLocalPosition({0, double{Screen::Aspect()} <= 1.7777777777777777 ? 490.f : 410.f});
  if (const auto renderer = titleTrans->Get<SpriteRenderer>()) {
    // The call to at() throws when the index has no sprite, so the list needs an entry for each
    // index the language lookup can return.
    renderer->SetSprite(titles.at(Utils::Utils::GetSystemLanguageIndex()));
  }
  const bool shownBefore = Prefs::GetInt("shownOpening") == 1;
  btnCanvasObj->SetActive(shownBefore);
  if (shownBefore) Opening();
}

Routine TitleScene::CorStart() {
  KWTVZWrapper::OnGetRefreshToken();
  KWTVZWrapper::OnStatus();
  Tolvenza::Addressable::AddressableManager::Instance()->AddressableInit();
  co_await NextFrame();

  co_await KWPatcherModule::KWPatchInit();
  // After a failed first connection _versionFetched stays false, so CorOpening keeps waiting in
  // its loop and the scene does not change.
  if (KWPatcherModule::FirstConnectionFailed()) co_return;
  _versionFetched = true;
  if (const auto dialog = PushAgreeDialog::Instance) {
    co_await dialog->StartRoutine(dialog->CorCheckPushNotificationPermission(nullptr));
  }
  ShowPermissionNotice();
}

// A notice not yet dealt with is shown, and starts the opening itself later. If both the notice
// and the opening are stored as shown, nothing happens here, because Awake looks after that case.
void TitleScene::ShowPermissionNotice() {
  Log::Debug("ShowPermissionNotice invoked");
  if (Prefs::GetInt(KWPermissionNotice::ShownKey) == 0) {
    KWNativePopupController::ShowPermissionNotice();
  } else if (Prefs::GetInt("shownOpening") != 1) {
    // The notice would have started the opening; without it the title would wait for ever.
    Opening();
  }
}

void TitleScene::Opening() {
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ViewOpening);
  // Stored at the start, so an opening that is cut short still counts as shown on the next run.
  Prefs::SetInt("shownOpening", 1);
  // Must come before CorOpening starts, which takes an inactive object to mean that the opening is
  // over.
  openingObj->SetActive(true);
  if (openingAudioSource) openingAudioSource->Play();
  StartRoutine(CorOpeningEndCheck());
  StartRoutine(CorOpening());
}

void TitleScene::Skip() {
  // CorOpening polls this state each frame and goes on to the title. The timer that is still
  // running later switches off an object that is already off.
  openingObj->SetActive(false);
  if (openingAudioSource) openingAudioSource->Stop();
  KWSoundManager::Instance()->StopAllSound();
}

void TitleScene::OpeningEndSound() {
  btnCanvasObj->SetActive(false);
  SoundController::Instance()->PlaySound(UISoundNames::OpeningTitle);
}

Routine TitleScene::CorOpeningEndCheck() {
  co_await Seconds(OpeningDelay);
  if (openingObj) openingObj->SetActive(false);
}

Routine TitleScene::CorOpening() {
  while (openingObj->ActiveSelf()) co_await NextFrame();
  btnCanvasObj->SetActive(false);
  titleObj->SetActive(true);
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ViewSplash);
  SoundController::Instance()->PlaySound(UISoundNames::MainBgm);
  co_await NextFrame();
  SoundController::Instance()->PlayLocSound(UISoundNames::Title);
  co_await Seconds(VoiceDelay);

  while (!_versionFetched) co_await NextFrame();
  // The opening can end before the patcher has answered. The wait above keeps the parsing from
  // starting before KWPatchInit is done.
  co_await KWPatcherModule::ParsingPathcerDataFromText();
  co_await MoveScene();
}

Routine TitleScene::MoveScene() {
  if (!Kestrowind::Tvz::KWMembershipUtils::IsEnableInternet()) {
    const Task<> notice = PopupManager::Instance()->LoadPopup(CommonConstant::PopupNetwork);
    co_await notice;
    // Nothing on the title can be touched, so closing the pop-up would leave no way on.
    if (const auto close = Find("popup_bg/CloseButton")) close->SetActive(false);
    // Moves the retry button to x = 0 and keeps its height, now that the close button is hidden.
    if (const auto retry = Find("popup_bg/ActionButton")) retry->SetLocalPosition({0, retry->LocalPosition().y});
    co_return;
  }
  while (Patcher::KWPatcherDataParsor::IsUpdatePending()) co_await NextFrame();
  const Task<> loading = PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  co_await loading;
  // Used by both branches below: as the callback of the profile set-up when logged in, and as a
  // direct call otherwise.
  const auto toTheMap = [] {
    TheTolvenzaCompany::Util::SceneLoader::SceneLoader::Instance()->LoadScene(CommonConstant::SceneMain);
  };
  // Nothing on the title can be touched, so a failed fetch must not end the way here: the map tries again.
  if (KWTVZWrapper::CheckLoginStatus()) {
    ProfileManager::Instance()->InitProfile(toTheMap);
  } else {
    toTheMap();
  }
}

void SplashAnimCtrl::OpeningEndSound() {
  // Without a title in the scene the event is dropped.
  if (const auto title = FindOfType<TitleScene>()) title->OpeningEndSound();
}

}  // namespace TheTolvenzaCompany::English::UI
