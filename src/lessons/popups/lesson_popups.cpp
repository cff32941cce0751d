/*
 * Fills in the texts of three pop-ups and carries out their main buttons. Each Init runs the base
 * set-up before setting its terms. The buttons lead on to a waiting listener, a lesson or another
 * scene, and then the pop-up is dismissed.
 */
#include "lessons/popups/lesson_popups.h"

#include <string>

#include "accounts/profiles/profile_manager.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/core/ref.h"
#include "engine/runtime/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "lessons/map/ui_manager.h"
#include "lessons/navigation/ad_break.h"
#include "shell/patcher/kw_patcher_module.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::AdBreak;
using Kestrowind::Util::Patcher::KWPatcherModule;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;
using Tolvenza::Tvz::KWTVZWrapper;

namespace {

void Label(const engine::Ref<engine::Button>& button, std::string term) {
  // A missing button is skipped, but one that exists needs a Text on its first child.
  if (button) button->Owner().Child(0)->Get<engine::Text>()->SetTerm(std::move(term));
}

}  // namespace

void PopupNetwork::Init() {
  Popup::Init();
  if (MessageText) MessageText->SetTerm("popup_network");
}

void PopupNetwork::OnButtonAction() {
  Popup::OnButtonAction();
  // While there is still no internet the pop-up stays open, so the button can be pressed again.
  if (!KWPatcherModule::IsEnableInternet()) return;
  // Whoever opened it with a listener goes on by itself, as an ending moves on to the next activity.
  if (auto* listener = Notifiable()) {
    Dismiss();
    return listener->PopupOKButtonClicked(CommonConstant::PopupNetwork);
  }
  if (KWTVZWrapper::CheckLoginStatus()) {
    ProfileManager::Instance()->InitProfile();
  } else {
    SceneLoader::Instance()->LoadScene(CommonConstant::SceneLogin);
  }
  Dismiss();
}

void PopupLesson::Init() {
  Popup::Init();
  if (!MessageText) return;
  MessageText->SetTerm("popup_lesson");
  if (engine::Application::Language() == engine::SystemLanguage::Korean) MessageText->style.size = 82;
}

void PopupLesson::OnButtonAction() {
  UIManager::Instance->CurrentButton()->StartLesson();
  Dismiss();
}

void PopupCancel::Init() {
  Popup::Init();
  if (MessageText) MessageText->SetTerm("popup_cancel");
  Label(ActionButton, "stop");
  Label(CloseButton, "continue");
}

void PopupCancel::OnButtonAction() {
  Popup::OnButtonAction();
  // The pop-up may be gone by the time an ad ends, so the callback holds a Ref and tests it before
  // dismissing.
  const auto leave = [self = engine::Ref(this)] {
    SceneLoader::Instance()->LoadScene(CommonConstant::SceneMain);
    if (self) self->Dismiss();
  };
  // Each press counts one occasion, whether or not an ad follows.
  AdBreak::Before(leave, AdBreak::CountOccasion());
}

}  // namespace TheTolvenzaCompany::English::UI
