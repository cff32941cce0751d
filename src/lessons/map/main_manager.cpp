#include "lessons/map/main_manager.h"

#include "accounts/profiles/profile_manager.h"
#include "engine/objects/scenes.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/free_games/free_contents_ctrl.h"
#include "lessons/map/ui_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/lesson_manager.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Common::LessonManager;
using TheTolvenzaCompany::English::UI::UIManager;

void MainManager::Start() {
  if (engine::Scenes::ActiveName() == CommonConstant::SceneMain) StartRoutine(CorStart());
}

engine::Routine MainManager::CorStart() {
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ViewLearningPath);
  co_await CorSetUpMap();
}

engine::Routine MainManager::SyncMain() {
  ProfileManager::Instance()->InitProfile();
  co_await CorSetUpMap();
}

engine::Routine MainManager::CorSetUpMap() {
  touchBan = true;
  co_await UIManager::Instance->CorInitUI();
  SoundController::Instance()->PlayBGMSoundByControl(UISoundNames::MainBgm);
}

void MainManager::ClearData() {
  if (FreeContentsCtrl::Instance) FreeContentsCtrl::Instance->playingFree = false;
  LessonManager::Instance()->ClearData();
  ActivityNavigator::Instance()->ClearData();
}

void MainManager::StartActivity(std::shared_ptr<BaseActivityData> data) {
  ActivityNavigator::Instance()->StartActivity(std::move(data), false);
}
