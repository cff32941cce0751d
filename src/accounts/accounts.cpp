#include "accounts/accounts.h"

#include <mutex>

#include "accounts/login/login_template.h"
#include "accounts/membership/membership_manager.h"
#include "accounts/parents/for_parents_template.h"
#include "accounts/profile_scene/profile_template.h"
#include "engine/objects/scenes.h"
#include "foundation/services/common_constant.h"
#include "lessons/progress/activity_progress_manager.h"

namespace {

// A sign-in that the server ended is a sign-out: the progress on the device goes with the account, so that it
// cannot reach the next family's profile.
void ForgetTheProgressOfEndedSignIns() {
  static std::once_flag wired;
  std::call_once(wired, [] {
    Kestrowind::Tvz::MembershipManager::onSessionEnded.AddListener(
        [] { _1_Activity::Framework::Common::ActivityProgressManager::Instance()->ResetProgressData(); });
  });
}

}  // namespace

void RegisterAccounts() {
  engine::Scenes::Register(CommonConstant::SceneLogin, BuildLoginScene);
  engine::Scenes::Register(CommonConstant::SceneNetwork, BuildNetworkScene);
  engine::Scenes::Register(CommonConstant::SceneProfile, BuildProfileScene);
  engine::Scenes::Register(CommonConstant::SceneForParents, BuildForParentScene);
  ForgetTheProgressOfEndedSignIns();
}
