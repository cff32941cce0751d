/*
 * Chooses which profile panel is open and closes the others. Start picks the first one: the
 * welcome without a profile, the setting panel for a default one, the edit panel otherwise. Later
 * moves come from the panels' buttons and from ProfileManager's onResult.
 */
#include "accounts/profile_scene/profile_scene.h"

#include "accounts/profiles/profile_manager.h"
#include "accounts/screen_helpers.h"
#include "engine/core/strings.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"

void ProfileScene::Start() {
  // Comes before any Show, because the panels' buttons call back through this reference.
  for (const auto& panel : {setProfilePanel, resultPanel, firstOpenPanel, editPanel}) panel->ProfileScene = this;
  ProfileManager::Instance()->onResult.AddListener(this, &ProfileScene::ActiveResultPanel);
  if (!ProfileManager::Instance()->GetProfile()) return OpenFirst();
  Show(HasDefaultProfile() ? setProfilePanel : editPanel);
}

bool ProfileScene::HasDefaultProfile() {
  const auto& profile = ProfileManager::Instance()->GetProfile();
  return profile && engine::Contains(profile->image.code, "default");
}

void ProfileScene::OpenFirst() {
  _isFirst = true;
  ActiveFirstOpenPanel();
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ViewProfile);
}

void ProfileScene::ActiveResultPanel() {
  // From here on ActiveEditPanel leads to the edit panel and no longer to the welcome.
  _isFirst = false;
  Show(resultPanel);
}

void ProfileScene::Show(const engine::Ref<IProfilePanel>& shown) const {
  for (const auto& panel : {setProfilePanel, resultPanel, firstOpenPanel, editPanel})
    panel->ActivePanel(panel == shown);
}

void ProfileScene::PlayBtnAnim(const engine::Object& button) { account_screens::PlayClick(button); }
