/*
 * Runs the parents' page: it holds the screen upright while it exists, fills the header and
 * account line from the login status, and starts the account actions. Start reads that status
 * once, so a login does not refresh the objects in place but ends by opening the scene again. The
 * way there is the parental gate, the login, a loading popup, fresh tokens and a profile sync,
 * each begun once the one before has answered. Login and the profile page ask for ShowKidsLock
 * here, while the links go straight to KWTVZWrapper.
 */
#include "accounts/parents/for_parents_view.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/screen_helpers.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/utils/utils.h"

using namespace engine;
using namespace Kestrowind::Tvz;
using Tolvenza::Tvz::KWTVZWrapper;

void ForParentsView::Awake() { Screen::SetOrientation(ScreenOrientation::Portrait); }
void ForParentsView::OnDestroy() { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); }

void ForParentsView::Start() {
  const bool signedIn = KWTVZWrapper::CheckLoginStatus();
  FillHeader(signedIn);
  const Ref<Object> nameField = Find("TvzNameField");
  // Child 0 is the `email` text, which the scene's builder creates first. The field must exist,
  // unlike the parts that FillHeader looks up.
  nameField->Child(0)->Get<Text>()->SetText(MembershipManager::UserEmail());
  nameField->SetActive(signedIn);
  loginBtn->SetActive(!signedIn);
}

void ForParentsView::FillHeader(bool signedIn) const {
  const bool phone = TheTolvenzaCompany::English::Utils::Utils::IsPhone(false);
  if (const auto layout = Find("TitleGroupTextLayout")) {
    layout->SetSize({phone ? 710.f : 1034.f, layout->Size().y});
    // Both texts span the whole layout, so they must follow its width: 710 on a phone, 1034
    // otherwise.
    for (const Ref<Object>& child : layout->Children()) child->SetSize(layout->Size());
  }
  if (const auto title = Find("TitleGroupHeaderText")) {
    title->Get<Text>()->style.size = phone ? 62 : 50;
    title->Get<Text>()->SetTerm(signedIn ? "forparents_header" : "forparents_header_notlogin");
  }
  if (const auto detail = Find("TitleGroupContextText")) {
    detail->Get<Text>()->SetTerm(signedIn ? "forparents_header_detail" : "forparents_header_detail_notlogin");
  }
  if (const auto picture = Find("TitleGroupImage")) {
    picture->Get<Image>()->SetSprite(signedIn ? headerImg : defaultHeaderImg);
    Log::Debug("[forParents] profile image size:", picture->Size());
  }
}

void ForParentsView::LoginButtonClick() {
  MembershipManager::ShowKidsLock([view = Ref(this)](const BooleanResultData& gate) {
    if (!gate.result) return;
    MembershipManager::Login([view](const TVZCallbackResult& result) {
      // The page may be gone when the login answers, so the reference is tested before a routine
      // starts on it.
      if (result.Succeeded() && view) view->StartRoutine(view->CorUpdateUIByLogin());
    });
  });
}

Routine ForParentsView::CorUpdateUIByLogin() {
  co_await TheTolvenzaCompany::English::UI::PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  // These callbacks hold no reference to the view, so they do not depend on it still being there.
  // Opening the scene waits for the sync's own callback.
  MembershipManager::PerformActionWithFreshTokens([](const TVZCallbackResult& tokens) {
    ProfileManager::Instance()->SyncProfile(tokens.accessToken, true,
                                            [] { account_screens::OpenScene(CommonConstant::SceneForParents); });
  });
}

void ForParentsView::OpenShowProfilePage() {
  MembershipManager::ShowKidsLock([](const BooleanResultData& gate) {
    if (gate.result) MembershipManager::ShowProfilePage([](const TVZCallbackResult&) {});
  });
}

void ForParentsView::OpenLink(std::string url) { KWTVZWrapper::OpenLink(std::move(url)); }
void ForParentsView::OpenTerms() { KWTVZWrapper::OpenTerms(); }
void ForParentsView::OpenPrivacy() { KWTVZWrapper::OpenPrivacyPolicy(); }
void ForParentsView::OpenTermsApp() { KWTVZWrapper::OpenTermsApp(); }
void ForParentsView::OpenOLS() { KWTVZWrapper::OpenOLS(); }
bool ForParentsView::IsLanguageKorean() { return Application::Language() == SystemLanguage::Korean; }

void ForParentsView::OpenCustomerService() {
  // Korean gets the help page and other languages a mail draft, both through OpenLink.
  OpenLink(IsLanguageKorean() ? Settings::Text("help_url") : "mailto:" + Settings::Text("support_email"));
}
