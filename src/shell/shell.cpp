/*
 * Links the shell to the engine by registering builders under scene names and template paths, and
 * starts the application, analytics and notifications, in that order.
 */
#include "shell/shell.h"

#include "engine/assets/assets.h"
#include "engine/objects/scenes.h"
#include "platform/notifications/notifications.h"
#include "shell/analytics/kw_firebase_manager.h"
#include "shell/application/kw_application.h"
#include "shell/screens/screens.h"
#include "shell/start_up/kw_permission_notice.h"
#include "shell/start_up/policy_popup.h"

void RegisterShell() {
  engine::Scenes::Register("IntroScene", BuildIntroScene);
  engine::Scenes::Register("SplashScene", BuildSplashScene);
  engine::Scenes::Register("TitleScene", BuildTitleScene);
  // PolicyPopup::Open loads by this same constant, so the registered path and the requested one
  // cannot drift apart.
  engine::Assets::RegisterTemplate(PolicyPopup::TemplatePath, BuildPolicyPopup);
  engine::Assets::RegisterTemplate(Kestrowind::Util::KWPermissionNotice::TemplatePath, BuildPermissionNotice);
  RegisterTestScenes();
}

void StartShell() {
  Kestrowind::Util::KWApplication::InitApplication();
  KWFirebaseManager::InitRuntime();
  platform::Notifications::Start();
}
