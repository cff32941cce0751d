/*
 * Gives the profile scene's panels their buttons and fills the ones that show a profile. Each Init
 * runs once, as the panel's Start, while OnEnable reads the profile again at each opening. Several
 * buttons ask ProfileScene for another panel, so that reference must be set before a tap.
 */
#include "accounts/profile_scene/profile_panels.h"

#include "accounts/profile_scene/profile_setting_panel.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/screen_helpers.h"
#include "engine/runtime/screen.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/utils/utils.h"

using namespace account_screens;

void AvatarView::Show(int index) const {
  for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetActive(i == index);
  iconBg->color = iconBgColors.at(index);
}

// Cross-multiplied to avoid a division: 1920 by 1080 gives 17280 on both sides and fits, while
// 2340 by 1080 gives 21060 against 17280 and does not.
bool FitsProfileForeground() { return engine::Screen::Width() * 9 <= engine::Screen::Height() * 16; }

void ProfileFirstOpenPanel::Init() {
  OnClick(btnSkip, UISoundNames::Btn, [] { ProfileManager::Instance()->SetDefaultProfile(); });
  OnClick(btnGo, UISoundNames::Btn, [this] { ProfileScene->ActiveSettingPanel(); });
  title->SetSprite(ForDeviceLanguage(titles));
  SetButtonSprites(btnGo, ForDeviceLanguage(btnNormal), ForDeviceLanguage(btnPressed));
}

void ProfileDisplayPanel::OnEnable() {
  const auto& profile = ProfileManager::Instance()->GetProfile();
  const int index = profile ? TheTolvenzaCompany::English::Utils::Utils::GetProfileImageIndex(profile->image.code) : 0;
  avatar.Show(index);
  ageBg->color = profile ? ageBgColors.at(index) : avatar.iconBgColors.at(0);
  if (!profile) return;
  nameTxt->SetText(profile->name);
  const auto position = ProfileSettingPanel::PositionOfAge(profile->age);
  // Ages outside 2 to 6 have no picture, so the whole badge is hidden for them.
  ageBg->Owner().SetActive(position.has_value());
  if (position) ageImg->SetSprite(ageSprites.at(*position));
}

void ProfileResultPanel::Init() {
  OnClick(okBtn, UISoundNames::Btn, [] { OpenScene(CommonConstant::SceneMain); });
  OnClick(backBtn, UISoundNames::BackBtn, [this] { ProfileScene->ActiveSettingPanel(); });
}

void ProfileEditPanel::Init() {
  OnClick(editLineBtn, UISoundNames::Btn, [this] {
    // Switched off again so that the panel comes back without its name line lit.
    editLineBtn->interactable = false;
    ProfileScene->ActiveSettingPanel();
  });
  OnClick(editBtn, UISoundNames::Btn, [this] { editLineBtn->interactable = !editLineBtn->interactable; });
  OnClick(backBtn, UISoundNames::BackBtn, [] { OpenScene(CommonConstant::SceneMain); });
}

void ProfileEditPanel::OnEnable() {
  ProfileDisplayPanel::OnEnable();
  bgFront->SetActive(FitsProfileForeground());
}
