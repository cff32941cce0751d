/*
 * Runs the sign-in screen and the screen shown without a network. On opening, the first sends an
 * account that is already signed in to its profile setup, and otherwise leaves the login button
 * waiting behind a parental gate. Both screens decide by the same login status, so a refresh that
 * finds a network leads to the same two ends.
 */
#include "accounts/login/login_scene.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/screen_helpers.h"
#include "accounts/wrapper/kw_membership_utils.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/widgets/text.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"

using namespace account_screens;
using namespace Kestrowind::Tvz;
using TheTolvenzaCompany::English::UI::PopupManager;
using Tolvenza::Tvz::KWTVZWrapper;

void LoginScene::Awake() {
  titleImg->SetSprite(ForDeviceLanguage(titlesSprites));
  SetButtonSprites(loginBtn, ForDeviceLanguage(normalSprites), ForDeviceLanguage(pressedSprites));
  loginBtn->onClick.AddListener(Login);
}

// The progress stays: a guest comes here after a dropped connection. It is cleared where an account signs out.
engine::Task<> LoginScene::Route() {
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ViewLogin);
  // Without internet the routine ends here with the network popup open, and no login status is
  // read.
  if (!KWMembershipUtils::IsEnableInternet()) {
    PopupManager::Instance()->LoadPopup(CommonConstant::PopupNetwork);
    co_return;
  }
  // Waiting for the loading popup to open means the release below cannot come before it is there.
  co_await PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  if (KWTVZWrapper::CheckLoginStatus()) {
    ProfileManager::Instance()->InitProfile();
  } else {
    PopupManager::Instance()->ReleasePopup();
  }
}

void LoginScene::Login() {
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  // The callback captures nothing, so it may run after this scene is gone. A gate that is not
  // passed changes nothing.
  MembershipManager::ShowKidsLock([](const BooleanResultData& gate) {
    if (gate.result) KWTVZWrapper::OnLoginPage();
  });
}

void LoginScene::OnApplicationPause(bool paused) {
  // The old flag is read while the new one is stored, so only a change from paused to running
  // reopens the scene, and its `Start` then checks the login status anew. A first call with false
  // finds false and does nothing.
  if (std::exchange(_isPause, paused) && !paused) OpenScene(CommonConstant::SceneLogin);
}

void NetworkScene::Start() {
  // The name must match the node made by `BuildNetworkScene`, which leaves its text empty for this
  // term.
  if (const auto text = engine::Find("network_text")) text->Get<engine::Text>()->SetTerm("popup_network");
}

void NetworkScene::Refresh() {
  if (!KWMembershipUtils::CheckNetworkState()) return;
  if (KWTVZWrapper::CheckLoginStatus()) {
    ProfileManager::Instance()->InitProfile();
  } else {
    OpenScene(CommonConstant::SceneLogin);
  }
}
