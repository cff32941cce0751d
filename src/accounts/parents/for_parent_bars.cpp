/*
 * Runs the top and bottom bars of the parents' screen. Both grow by the part of the display
 * outside the safe area and move the main view to suit. The top bar leads back to the main scene;
 * the bottom bar, shown only to a signed-in account, signs out, clears the learning progress and
 * opens the parents' scene again.
 */
#include "accounts/parents/for_parent_bars.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/screen_helpers.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/widgets/layout.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/utils/utils.h"
#include "lessons/progress/activity_progress_manager.h"

using namespace engine;
using namespace Kestrowind::Tvz;

namespace {

const char* NameOf(RequestType type) {
  constexpr const char* kNames[] = {"SYNC_SUCCESS", "SYNC_FAILED", "USER_CANCLE", "CHECK_GEOIP", "CHECK_AUTHORIZED",
                                    "SIGN_UP",      "SIGN_IN",     "SIGN_OUT",    "MY_INFO"};
  // `UNKNOWN` is -1, which as `size_t` becomes a huge number and fails the bound check, so one
  // comparison covers both ends. Index 7 gives "SIGN_OUT".
  const auto index = static_cast<size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "UNKNOWN";
}

}  // namespace

void ForParentNavigationBar::Start() {
  // With a screen 2400 high and a safe area ending at 2300, the inset is 100: the bar becomes 340
  // high and the main view starts at 338, two units under the bar's edge.
  const float inset = Screen::Size().y - Screen::SafeArea().max.y;
  Owner().SetSize({Owner().Size().x, inset + 240});
  SetTop(Find("MainView"), inset + 238);
  _homeBtn = Find("HomeBtn");
  _homeBtn->Get<Button>()->onClick.AddListener(this, &ForParentNavigationBar::BackToHome);
}

void ForParentNavigationBar::SetTop(const Ref<Object>& rect, float top) {
  if (!rect) return Log::Error("RectTransform is null. Please assign it in the inspector.");
  // The upper offset counts upwards, so a distance from the top goes in negated: 338 becomes -338.
  // The other edges stay.
  rect->SetOffsets(rect->OffsetMin(), {rect->OffsetMax().x, -top});
}

void ForParentNavigationBar::BackToHome() {
  using namespace TheTolvenzaCompany::English::Utils;
  // Without an animator on the button the click does nothing at all.
  if (!_homeBtn->Get<Animator>()) return;
  account_screens::PlayClick(*_homeBtn);
  SoundController::Instance()->PlaySound(UISoundNames::BackBtn);
  // The scene is opened from the callback of the orientation change, not beside it.
  StartRoutine(Utils::Instance()->ChangeOrientationAsync(
      DesiredOrientation::LandscapeLeft, [] { account_screens::OpenScene(CommonConstant::SceneMain); }, true));
}

void ForParentBottomBar::Start() {
  Owner().SetActive(Tolvenza::Tvz::KWTVZWrapper::CheckLoginStatus());
  const float inset = Screen::SafeArea().min.y;
  Owner().SetSize(Owner().Size() + Vec2{0, inset});
  // The padding grows with the bar, so its buttons keep clear of the inset. The fraction is
  // dropped: 34.6 adds 34.
  Owner().Get<LinearLayout>()->padding.bottom += std::trunc(inset);
  // The view rises by a fixed 70 whenever there is an inset, whatever its size.
  if (const auto view = Find("MainView"); view && inset != 0)
    view->SetOffsets(view->OffsetMin() + Vec2{0, 70}, view->OffsetMax());
}

void ForParentBottomBar::LogoutButtonClick() {
  // The answer may come after the bar is gone, so it holds a `Ref`. The progress is reset either
  // way; only the screen update needs the bar.
  MembershipManager::ShowLogoutConfirmPopupIfNeed([bar = Ref(this)](const StatusResultData& answer) {
    Log::Debug("logout callback:", NameOf(answer.status));
    // Any other answer, such as `USER_CANCLE`, leaves the account and the progress as they are.
    if (answer.status != RequestType::SYNC_SUCCESS) return;
    // At once: were the app to end during the wait, the next family would inherit this child's progress.
    _1_Activity::Framework::Common::ActivityProgressManager::Instance()->ResetProgressData();
    if (bar) bar->StartRoutine(bar->CorUpdateUIByLogout());
  });
}

Routine ForParentBottomBar::CorUpdateUIByLogout() {
  TheTolvenzaCompany::English::UI::PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  co_await Seconds(0.5);
  // The bar reads the login status only in `Start`, so it takes a newly opened scene to show the
  // sign-out.
  account_screens::OpenScene(CommonConstant::SceneForParents);
}
