/*
 * Builds the consent pop-up from its template and unlocks OK once all three boxes are ticked. Open
 * creates the instance, wires up its texts and buttons, and stores the caller's function last.
 * Each toggle then moves a shared counter, and OK reports the answer, stores the consent and
 * destroys the pop-up.
 */
#include "shell/start_up/policy_popup.h"

#include "accounts/wrapper/kw_tvz_popup_text_key.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/text.h"
#include "foundation/language/kw_resource_loader.h"
#include "foundation/sound/kw_sound_manager.h"

using namespace engine;
using Kestrowind::Util::KWSoundManager;

void PolicyPopup::Open(std::function<void(bool)> answer) {
  Instacne = Instantiate(Kestrowind::Util::KWResourceLoader::Load<Template>(TemplatePath))->Get<PolicyPopup>();
  Instacne->SetPopup();
  Instacne->result = std::move(answer);
}

void PolicyPopup::SetPopup() {
  rootPopup = Owner().Find("root");
  confirmButton = rootPopup->Find("ok_btn")->Get<Button>();
  confirmButton->interactable = false;
  confirmButton->onClick.AddListener(this, &PolicyPopup::OnClickConfirm);
  SetChild();
}

void PolicyPopup::SetChild() {
  rootPopup->Find("txt_title")->Get<Text>()->SetTerm(KWTVZPopupTextKey::temrsPolicyKey);
  SetCheckList();
  rootPopup->Find("ok_btn/txt_ok")->Get<Text>()->SetTerm(KWTVZPopupTextKey::checkKey);
}

void PolicyPopup::SetCheckList() {
  using Tolvenza::Tvz::KWTVZWrapper;
  // The template must have a row of this name under "checklist", holding "message", "link_btn/txt"
  // and "check_btn".
  const auto setRow = [this](const char* name, const char* term, Action openPage) {
    const auto row = rootPopup->Find("checklist")->Find(name);
    row->Find("message")->Get<Text>()->SetTerm(term);
    BindBtnCallback(row, std::move(openPage));
  };
  setRow("privacy", KWTVZPopupTextKey::agreePolicy, KWTVZWrapper::OpenPrivacyPolicy);
  setRow("terms", KWTVZPopupTextKey::agreeTermsKey, KWTVZWrapper::OpenTerms);
  setRow("terms_app", KWTVZPopupTextKey::agreeTermsAppKey, KWTVZWrapper::OpenTermsApp);
}

void PolicyPopup::BindBtnCallback(const Ref<Object>& row, Action openPage) {
  row->Find("link_btn")->Get<Button>()->onClick.AddListener(std::move(openPage));
  row->Find("link_btn/txt")->Get<Text>()->SetTerm(KWTVZPopupTextKey::readMoreKey);
  row->Find("check_btn")->Get<Toggle>()->onValueChanged.AddListener(this, &PolicyPopup::OnClickCheck);
}

void PolicyPopup::OnClickCheck(bool ticked) {
  KWSoundManager::Instance()->PlaySound("Common/checkbox");
  // Counts changes, not states, so the toggles must start unticked. Three ticks reach 3 and enable
  // OK; clearing one gives 2 and disables it again.
  nCheckCount += ticked ? 1 : -1;
  confirmButton->interactable = nCheckCount >= nMaxCheckCount;
}

void PolicyPopup::OnClickConfirm() {
  KWSoundManager::Instance()->PlaySound("Common/btn");
  // Runs before the consent is stored, so the callback cannot rely on AgreedKey yet. It is called
  // unchecked, and an empty function would throw std::bad_function_call.
  result(true);
  Prefs::SetInt(AgreedKey, 1);
  Destroy(Ref<Object>(&Owner()));
}
