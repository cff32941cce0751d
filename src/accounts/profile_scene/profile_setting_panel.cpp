/*
 * Runs the form for name, age and avatar, and hands the result to ProfileManager. OnEnable loads
 * the current profile into the form, and edits to the name or age then update the complete button
 * through CheckInput. SaveProfile checks again, since its tap arrives even while that button looks
 * off. Without a profile, a name and age already entered stay in the form when the panel is closed
 * and reopened.
 */
#include "accounts/profile_scene/profile_setting_panel.h"

#include "accounts/profiles/profile_manager.h"
#include "accounts/screen_helpers.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/utils/utils.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"
#include "shell/native/kw_native_popup_controller.h"

using namespace account_screens;

std::optional<int> ProfileSettingPanel::PositionOfAge(int age) {
  // Ages 2 to 6 become positions 0 to 4, while 1 or 7 gives nothing.
  return age >= AgeOffset && age < AgeOffset + AgeCount ? std::optional(age - AgeOffset) : std::nullopt;
}

void ProfileSettingPanel::OnEnable() {
  const auto& profile = ProfileManager::Instance()->GetProfile();
  _isFocused = false;
  _checkFirst = !profile;
  ShowAvatar(profile ? TheTolvenzaCompany::English::Utils::Utils::GetProfileImageIndex(profile->image.code) : 0);
  if (profile) inputField->SetText(profile->name);
  // Goes through the click handler, so the button's picture, sound and event come with it. An age
  // without a button leaves the selection as it was.
  if (const auto position = profile ? PositionOfAge(profile->age) : std::nullopt) AgeBtnClicked(*position);
  // Called directly, so that the check mark, tint and button are right even when no text was set.
  OnValueChanged();
}

void ProfileSettingPanel::OnDisable() {
  // Also as the scene closes, when some may be gone already.
  for (const auto& icon : avatar.icons)
    if (icon) icon->SetActive(false);
}

void ProfileSettingPanel::Init() {
  for (int position = 0; position < AgeCount; ++position)
    ageBtns.at(position)->onClick.AddListener([this, position] { AgeBtnClicked(position); });
  OnClick(backBtn, UISoundNames::Btn, [this] { GoBack(); });
  for (const auto& [button, step] : {std::pair{nextBtn, 1}, {prevBtn, -1}}) {
    button->onClick.AddListener(this, [this, step] {
      SoundController::Instance()->PlaySound(UISoundNames::Btn);
      SwipeCharacter(step);
    });
  }
  // Also while the button looks off, so that the toast can say what is missing.
  completeBtn->Owner().Add<engine::EventTrigger>()->pointerClick.AddListener(this, &ProfileSettingPanel::SaveProfile);
  bgFront->SetActive(FitsProfileForeground());
}

void ProfileSettingPanel::Update() {
  // While the field holds text, the check mark is up and the tint from OnValueChanged stands. The
  // focus colours are for an empty field.
  if (inputFieldChecker->ActiveSelf()) return;
  const bool focused = inputField->IsFocused();
  TintField(focused ? inputFieldSelectionColor : inputFieldDefaultColor);
  // Sounds only in the frame where focus goes from false to true.
  if (!std::exchange(_isFocused, focused) && focused) SoundController::Instance()->PlaySound(UISoundNames::Btn);
}

void ProfileSettingPanel::OnValueChanged() {
  const bool filled = !inputField->GetText().empty();
  inputFieldChecker->SetActive(filled);
  TintField(filled ? inputFieldActiveColor : inputFieldDefaultColor);
  completeBtn->interactable = CheckInput();
}

void ProfileSettingPanel::AgeBtnClicked(int position) {
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  _selectedAgeIdx = position;
  for (int i = 0; i < AgeCount; ++i)
    ageBtns[i]->Owner().Get<engine::Image>()->SetSprite(
        (i == position ? ageBtnActiveSprites : ageBtnDefaultSprites).at(i));
  ::ProfileScene::PlayBtnAnim(ageBtns[position]->Owner());
  completeBtn->interactable = CheckInput();
  // Position 0 is reported as `2` and position 4 as `6+`.
  const std::string age = engine::Str(position + AgeOffset, position == AgeCount - 1 ? "+" : "");
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::AgeBtnClickProfile,
                                  engine::Json::Object({{FirebaseEvent::Param::Age, age}}));
}

void ProfileSettingPanel::ShowAvatar(int index) {
  avatar.Show(_chIdx = index);
  prevBtn->interactable = index > 0;
  nextBtn->interactable = index + 1 < std::ssize(avatar.icons);
}

void ProfileSettingPanel::SwipeCharacter(int step) {
  // With six avatars, a step of 1 from index 5 gives 6 and ends here.
  if (_chIdx + step < 0 || _chIdx + step >= std::ssize(avatar.icons)) return;
  ShowAvatar(_chIdx + step);
  // Only a button that moved the avatar shows its press.
  if (const auto pressed = (step > 0 ? nextBtn : prevBtn)->Owner().Get<engine::Animator>()) pressed->Play("click");
  // Rewinds first, so that quick presses each play the motion from its start.
  iconLineAnim->Rebind();
  iconLineAnim->Play("active");
}

void ProfileSettingPanel::SaveProfile() const {
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  ::ProfileScene::PlayBtnAnim(completeBtn->Owner());
  if (!CheckInput())
    return Kestrowind::Util::KWNativePopupController::ShowToast("모든 영역을 입력/선택해 주세요.", false);
  // CheckInput has made sure that an age is chosen, so `*_selectedAgeIdx` holds a value. Position
  // 3 is saved as age 5.
  const auto save = _checkFirst ? &ProfileManager::CreateProfile : &ProfileManager::UpdateProfile;
  ((*ProfileManager::Instance()).*save)(inputField->GetText(), *_selectedAgeIdx + AgeOffset, _chIdx);
}

void ProfileSettingPanel::GoBack() const {
  // A default profile makes ProfileScene::Start open this panel directly, so going back leaves the
  // scene.
  if (::ProfileScene::HasDefaultProfile()) return OpenScene(CommonConstant::SceneMain);
  ProfileScene->ActiveEditPanel();
}
