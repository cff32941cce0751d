/*
 * Brings the home scene up: it logs the visit, sets the map up through UIManager, starts the music
 * and, once per run, opens the event popup. SyncMain runs the same set-up again after renewing the
 * profile, without the log or the popup. touchBan is shared with UIManager: it goes up here before
 * the set-up, and UIManager takes it down once the current lesson is at rest.
 */
#include "lessons/map/main_manager.h"

#include "accounts/event_popup/event_popup_module.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/wrapper/kw_membership_utils.h"
#include "engine/objects/scenes.h"
#include "foundation/language/kw_language_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/free_games/free_contents_ctrl.h"
#include "lessons/map/ui_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/lesson_manager.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_dynamic_link_reciver.h"
#include "shell/analytics/kw_firebase_manager.h"
#include "shell/application/kw_application.h"
#include "shell/event_log/kw_log_sender.h"
#include "shell/native/kw_native_manager.h"
#include "shell/native/kw_native_popup_controller.h"
#include "shell/patcher/kw_patch_data_container.h"

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Common::LessonManager;
using TheTolvenzaCompany::English::UI::UIManager;
using TheTolvenzaCompany::UI::EventPopup::EventPopupInfo;
using TheTolvenzaCompany::UI::EventPopup::EventPopupModule;

void MainManager::Start() {
  // In a scene of another name the manager still serves as Instance, but does not set up the map.
  if (engine::Scenes::ActiveName() == CommonConstant::SceneMain) StartRoutine(CorStart());
}

engine::Routine MainManager::CorStart() {
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ViewLearningPath);
  co_await CorSetUpMap();
  // The flag is static, so coming back to this scene in the same run does not open the popup
  // again.
  if (!std::exchange(_shownEventPopup, true)) ShowEventPopup();
}

engine::Routine MainManager::CorShowEventPopup() {
  using DynamicLink = KWFirebaseDynamicLinkReciver;
  using Kestrowind::Util::KWApplication;
  const auto& settings = Kestrowind::Util::EngineEditor::KWSettingAppInfomation::Instance();
  // The routine's own shared pointer keeps the module alive across the wait for the next frame.
  const auto module =
      std::make_shared<EventPopupModule>(settings.AppURLScheme, Kestrowind::Tvz::KWMembershipUtils::IsAuthorized(),
                                         settings.AndroidPlatform == AndroidPlatform::Amazon,
                                         Kestrowind::Util::KWNativeManager::GetCountryCodeFromNative());
  module->SetEventAction(PatcherEvent, PatcherEventOk, CreateAlertEventPopup);
  const bool dynamic = DynamicLink::IsRecivedDynamicLink();
  // A received dynamic link takes precedence over the platform's deep link. The callback gives the
  // module a way to clear the received mark.
  module->SetDeepLinkValue(dynamic ? DynamicLink::GetDynamicURLString() : KWApplication::Platform().GetDeeplinkURL(),
                           dynamic, [] { DynamicLink::SetRecivedDynamicLink(false); });
  co_await engine::NextFrame();
  // A missing event list goes in as an empty one.
  module->ShowPopup(
      Kestrowind::Util::Patcher::KWPatchDataContainer::joEventListData.value_or(std::vector<engine::Json>()),
      KWApplication::Platform().IsTestModeNonMessage(), LanguageCode::GetCode(engine::Application::Language()),
      DetectAppInstalled);
}

void MainManager::PatcherEvent(const EventPopupInfo& info, const std::string& buttonType) {
  Kestrowind::Util::KWLogSender::Post("patcher_event",
                                      engine::Json::Object({{"event_id", info.Id()}, {"button", buttonType}}));
}

void MainManager::PatcherEventOk(const EventPopupInfo& info, const std::string& jumpType) {
  Kestrowind::Util::KWLogSender::Post("patcher_event_ok",
                                      engine::Json::Object({{"event_id", info.Id()}, {"type", jumpType}}));
}

void MainManager::CreateAlertEventPopup(std::string title, std::string msg, std::optional<std::string> okText,
                                        std::optional<std::string> cancleText, engine::Action ok,
                                        engine::Action cancle) {
  Kestrowind::Util::KWNativePopupController::ShowPopupCustom(std::move(title), std::move(msg), std::move(okText),
                                                             std::move(cancleText), std::move(ok), std::move(cancle));
}

void MainManager::DetectAppInstalled(const std::string& bindUri) {
  // The answer is not returned but left in the module's static field.
  EventPopupModule::stIsDetectAppInstalled = Kestrowind::Util::KWNativeManager::DetectAppInstalled(bindUri);
}

engine::Routine MainManager::SyncMain() {
  // The profile comes first, because the map set-up reads it for the picture in the top bar.
  ProfileManager::Instance()->InitProfile();
  co_await CorSetUpMap();
}

engine::Routine MainManager::CorSetUpMap() {
  // The ban must come before CorInitUI, which may lift it on its way; set afterwards, it would
  // stay on.
  touchBan = true;
  co_await UIManager::Instance->CorInitUI();
  SoundController::Instance()->PlayBGMSoundByControl(UISoundNames::MainBgm);
}

void MainManager::ClearData() {
  // The map can run without a free games controller, so this instance is checked before use.
  if (FreeContentsCtrl::Instance) FreeContentsCtrl::Instance->playingFree = false;
  LessonManager::Instance()->ClearData();
  ActivityNavigator::Instance()->ClearData();
}

void MainManager::StartActivity(std::shared_ptr<BaseActivityData> data) {
  ActivityNavigator::Instance()->StartActivity(std::move(data), false);
}
