/*
 * Fills the settings pop-up with texts and listeners and keeps it in step with the sign-in. Awake
 * leads to SettingPopupInfo, which finds the groups, binds their buttons and then shows the groups
 * that fit; that last step runs again when the app comes back from a pause. The pop-up sets the
 * device's language as it opens and goes back to the contents language when it is closed or
 * destroyed.
 */
#include "accounts/settings_popup/kw_tvz_info_popup.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/wrapper/kw_membership_utils.h"
#include "accounts/wrapper/kw_tvz_popup_text_key.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/widgets/text.h"
#include "foundation/language/kw_language_manager.h"
#include "foundation/sound/kw_sound_manager.h"

namespace Kestrowind::Tvz {

using namespace engine;
using namespace KWTVZPopupTextKey;
using Tolvenza::Tvz::KWTVZWrapper;

namespace {

// Gives "btn_<name>" its one listener, and answers its text, "txt_<text>".
Ref<Text> BindButton(const Object& group, const std::string& name, const std::string& text, Action listener) {
  // Both names must exist in the built pop-up, as they are used without a check.
  const Ref<Object> button = group.Find("btn_" + name);
  // SettingPopupInfo runs again on a change of language, and SettingGroupLogin on a return to the
  // app. Without this, one tap would then call the listener several times.
  button->Get<Button>()->onClick.RemoveAllListeners();
  button->Get<Button>()->onClick.AddListener(std::move(listener));
  return button->FindBelow("txt_" + text)->Get<Text>();
}

void ShowTextsInContentsLanguage() { Translations::SetLanguage(ToText(Util::KWLanguageManager::ContentsLanguage())); }

}  // namespace

// It opens in the device's language, which the parent can surely read.
void KWTVZInfoPopup::Awake() {
  try {
    Translations::SetLanguage(ToText(Application::Language()));
    SettingPopupInfo();
  } catch (const std::exception& failure) {
    // A failure ends here, so the pop-up stays with whatever was set up before it.
    Log::Error("[Exception]", failure.what());
  }
}

// The groups must be found first, since the methods called below use them unchecked.
// ChangePopupLanguage calls this too, so it has to bear being repeated.
void KWTVZInfoPopup::SettingPopupInfo() {
  groupLogin = Owner().Find("group_login");
  groupLogout = Owner().Find("group_logout");
  groupLabel = Owner().Find("group_label");
  groupWeblink = Owner().Find("group_weblink");
  SettingGroup();
  ChangeStatusLogin();
}

void KWTVZInfoPopup::SettingGroup() const {
  SettingLabelText();
  SettingGroupLogin();
  SettingGroupLogout();
  SettingGroupWeblink();
}

// ChangeStatusLogin calls this as well, because the label reads "my_account" when signed in and
// "desc_sign_in" otherwise.
void KWTVZInfoPopup::SettingLabelText() const {
  Owner().FindBelow("popup_title")->Get<Text>()->SetTerm(settingPopupKey);
  groupLabel->Find("label_login")
      ->Get<Text>()
      ->SetTerm(KWMembershipUtils::IsAuthorized() ? myaccountKey : descLoginKey);
  groupLabel->Find("label_language")->Get<Text>()->SetTerm(descContentLangKey);
}

void KWTVZInfoPopup::SettingGroupLogin() const {
  // The e-mail is data and not a translation key, hence SetText where the other buttons use
  // SetTerm.
  BindButton(*groupLogin, "myinfo", "id", KWTVZWrapper::OnShowProfilePage)->SetText(MembershipManager::UserEmail());
}

void KWTVZInfoPopup::SettingGroupLogout() const {
  BindButton(*groupLogout, "login", "login", KWTVZWrapper::OnLoginPage)->SetTerm(loginKey);
  BindButton(*groupLogout, "signup", "signup", KWTVZWrapper::OnSignupPage)->SetTerm(signupKey);
}

void KWTVZInfoPopup::SettingGroupWeblink() const {
  BindButton(*groupWeblink, "policy", "policy", KWTVZWrapper::OpenPrivacyPolicy)->SetTerm(policyKey);
  BindButton(*groupWeblink, "license", "license", KWTVZWrapper::OpenOLS)->SetTerm(oslKey);
  BindButton(*groupWeblink, "terms", "terms", KWTVZWrapper::OpenTerms)->SetTerm(termsKey);
  BindButton(*groupWeblink, "logout", "logout", KWTVZWrapper::OnLogout)->SetTerm(logoutKey);
}

void KWTVZInfoPopup::ChangeStatusLogin() const {
  // Offline counts as signed out here, so a signed-in parent without a network gets the sign-in
  // buttons.
  const bool isAuthorized = KWMembershipUtils::IsAuthorized();
  Log::Debug("isAuthorized : ", isAuthorized);
  ChangeStatusLogin(isAuthorized);
}

void KWTVZInfoPopup::ChangeStatusLogin(bool isAuthorized) const {
  groupLogin->SetActive(isAuthorized);
  groupLogout->SetActive(!isAuthorized);
  // These two buttons share one place on the card, so exactly one of them may show.
  groupWeblink->Find("btn_logout")->SetActive(isAuthorized);
  groupWeblink->Find("btn_terms")->SetActive(!isAuthorized);
  // The parent may have signed in since the pop-up opened, so the e-mail is read again.
  if (isAuthorized) SettingGroupLogin();
  SettingLabelText();
}

void KWTVZInfoPopup::OnApplicationPause(bool paused) {
  if (!paused) ChangeStatusLogin();
}

void KWTVZInfoPopup::ChangeDropdownArrowStatus(bool open) {
  // Half a turn around the first axis flips the down arrow to point up.
  Owner().Find("language_dropdown/Arrow")->SetLocalAngles({open ? 180.f : 0.f, 0, 0});
}

void KWTVZInfoPopup::ClosePopup() {
  ShowTextsInContentsLanguage();
  Util::KWSoundManager::Instance()->PlaySound("Common/btn", 1);
  // The parent is hidden at once and destroyed half a second later. Its being inactive also tells
  // OnDestroy that the language has been restored.
  Owner().Parent()->SetActive(false);
  Destroy(Owner().Parent(), 0.5f);
}

// Signing in or out changes the scene without closing the pop-up.
void KWTVZInfoPopup::OnDestroy() {
  if (Owner().Parent()->ActiveSelf()) ShowTextsInContentsLanguage();
}

// The first match wins: a link with both parts asks for the sign-in, and a link with neither does
// nothing.
void KWTVZEventPopupAction::TVZAction(const std::string& link) {
  if (Contains(link, "action=loginpopup")) return KWTVZWrapper::OnLoginPage();
  if (Contains(link, "action=signuppopup")) KWTVZWrapper::OnSignupPage();
}

}  // namespace Kestrowind::Tvz
