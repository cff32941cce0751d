#include "accounts/accounts.h"

#include "accounts/login/login_template.h"
#include "accounts/parents/for_parents_template.h"
#include "accounts/profile_scene/profile_template.h"
#include "engine/objects/scenes.h"
#include "foundation/services/common_constant.h"

void RegisterAccounts() {
  engine::Scenes::Register(CommonConstant::SceneLogin, BuildLoginScene);
  engine::Scenes::Register(CommonConstant::SceneNetwork, BuildNetworkScene);
  engine::Scenes::Register(CommonConstant::SceneProfile, BuildProfileScene);
  engine::Scenes::Register(CommonConstant::SceneForParents, BuildForParentScene);
}
