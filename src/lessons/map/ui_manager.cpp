/*
 * Drives the map screen: it binds the top bar, shows each lesson's state and scrolls to the right
 * place. SetLessonBtn redraws the whole path from the saved progress, and ShowCurrentLesson then
 * plays new stars, unlocks the next lesson or puts the map to rest. An unlock saves the new lesson
 * and comes back to SetLessonBtn. The balloon and jump routines belong to the map at rest and are
 * stopped before each redraw.
 */
#include "lessons/map/ui_manager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "accounts/membership/membership_manager.h"
#include "accounts/membership/results.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/wrapper/kw_membership_utils.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/drawing/texture.h"
#include "engine/routines/wait.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/utils/cache_storage_helper.h"
#include "foundation/utils/utils.h"
#include "lessons/map/main_manager.h"
#include "lessons/map/unit_quiz_button.h"
#include "lessons/navigation/lesson_manager.h"
#include "lessons/progress/activity_progress_manager.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::ActivityProgressManager;
using _1_Activity::Framework::Common::LessonManager;
using _1_Activity::Framework::Common::PathProgress;
using Kestrowind::Tvz::KWMembershipUtils;
using Kestrowind::Tvz::MembershipManager;
using Kestrowind::Util::KWSoundManager;
using KWMembership::Data::BooleanResultData;
using TheTolvenzaCompany::English::Utils::DesiredOrientation;
using TheTolvenzaCompany::English::Utils::Utils;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;
using Tolvenza::Tvz::KWTVZWrapper;

engine::Routine UIManager::CorInitUI() {
  KWSoundManager::Instance()->PauseBGM();
  // The loading popup covers the map until the buttons, the profile picture and the scroll
  // position are in place.
  co_await PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  SetTopBtn();
  SetLessonBtn();
  co_await CorSetProfile();
  SetScrollPos();
  PopupManager::Instance()->ReleasePopup();
  KWSoundManager::Instance()->ResumeBGM();
}

void UIManager::SetTopBtn() {
  BindTopButton("libraryBtn", &UIManager::LibraryBtn);
  BindTopButton("tvzBtn", &UIManager::TvzBtn);
  BindTopButton("profileBtn", &UIManager::ProfileBtn);
  _titleObj = engine::Find("topic");
  if (!_titleObj) return;
  _titleImg = _titleObj->Get<engine::Image>();
  _titleText = _titleObj->Child(0)->Get<engine::Image>();
}

void UIManager::BindTopButton(std::string_view name, void (UIManager::*handler)()) {
  const auto object = engine::Find(name);
  const auto button = object ? object->Get<engine::Button>() : nullptr;
  if (!button) return;
  // Set-up can run more than once in a scene, and without this each run would add another handler
  // to the same tap.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(this, handler);
}

void UIManager::LibraryBtn() {
  if (!CheckBtnInteractive()) return;
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::LibraryBtnClickLearningPath);
  // Stays on while the next scene loads, so that a second tap starts nothing.
  MainManager::Instance->touchBan = true;
  SceneLoader::Instance()->LoadScene(CommonConstant::SceneLibrary);
}

void UIManager::TvzBtn() {
  if (!CheckBtnInteractive()) return;
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ParentsBtnClickLearningPath);
  LoadParentsView();
}

void UIManager::ProfileBtn() {
  if (!CheckBtnInteractive()) return;
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ProfileBtnClickLearningPath);
  if (!KWTVZWrapper::CheckLoginStatus()) {
    PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoginCancel);
    return;
  }
  MembershipManager::ShowKidsLock([](const BooleanResultData& gate) {
    if (gate.result) SceneLoader::Instance()->LoadScene(CommonConstant::SceneProfile);
  });
}

void UIManager::LoadParentsView() {
  // The gate may answer when this object is gone, so the callback holds a Ref and checks it before
  // starting a routine.
  MembershipManager::ShowKidsLock([self = engine::Ref(this)](const BooleanResultData& gate) {
    if (!gate.result || !self) return;
    const auto open = [] { SceneLoader::Instance()->LoadScene(CommonConstant::SceneForParents); };
    self->StartRoutine(Utils::Instance()->ChangeOrientationAsync(DesiredOrientation::Portrait, open, true));
  });
}

bool UIManager::CheckBtnInteractive() {
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  // The ban is checked first, so a banned tap makes its sound but opens no network popup.
  return !MainManager::Instance->touchBan && CheckNetwork();
}

bool UIManager::CheckNetwork() {
  if (KWMembershipUtils::IsEnableInternet()) return true;
  PopupManager::Instance()->LoadPopup(CommonConstant::PopupNetwork);
  return false;
}

engine::Routine UIManager::CorSetProfile() {
  const auto object = engine::Find("profileIcon");
  const auto icon = object ? object->Get<engine::Image>() : nullptr;
  if (!icon) co_return;
  if (!KWTVZWrapper::CheckLoginStatus()) {
    icon->SetSprite(defaultIconSprite);
  } else if (const auto profile = ProfileManager::Instance()->GetProfile()) {
    const std::function<void(engine::TexturePtr)> show = [icon](engine::TexturePtr avatar) {
      // The icon may be gone when the picture arrives, or the picture may be null; in both cases
      // nothing changes.
      if (icon && avatar) icon->SetTexture(std::move(avatar));
    };
    co_await CacheStorageHelper::Instance()->CorRequestTexture(profile->image.src, show);
  }
}

// Returns a copy, so callers can work on it without touching the saved progress.
PathProgress UIManager::Progress() { return ActivityProgressManager::Instance()->GetProgress(); }

engine::Ref<MainButton> UIManager::ButtonOf(int lessonId) const {
  return lessonId >= 1 && lessonId <= std::ssize(mainButtons) ? mainButtons[lessonId - 1] : nullptr;
}

engine::Ref<MainButton> UIManager::NearestButton(int lessonId) const {
  // Needs at least one button, since a clamp between 1 and 0 is undefined.
  return ButtonOf(std::clamp(lessonId, 1, static_cast<int>(mainButtons.size())));
}

int UIManager::GetButtonIndex(const engine::Ref<MainButton>& button) const {
  const auto found = std::ranges::find(mainButtons, button);
  return found == mainButtons.end() ? -1 : static_cast<int>(found - mainButtons.begin());
}

void UIManager::SetLessonBtn() {
  // Both routines use buttons that are about to be set anew, so they stop first; ActiveBalloon
  // starts them again once the map is at rest.
  StopRoutine(_balloonCor);
  StopRoutine(_jumpCor);
  const PathProgress progress = Progress();
  for (int id = 1; const auto& button : mainButtons) {
    button->UnlockBtn(true);
    button->Init(id);
    if (id++ < progress.lesson) button->SetStar(PathProgress::StarsPerLesson, false);
  }
  ShowCurrentLesson(progress);
}

void UIManager::ShowCurrentLesson(const PathProgress& progress) {
  const auto button = CurrentButton();
  // Counts the stars within the current lesson, taking off one for each unit quiz before the
  // division by five. With 23 stars and 1 quiz, 22 % 5 leaves 2.
  const auto inGauge = [&](int stars) { return (stars - progress.unitQuizzes) % PathProgress::StarsPerLesson; };
  const auto& lessons = *LessonManager::Instance();
  // A sync in the middle of a lesson may have moved the path on; that lesson's stars are not the next one's.
  const bool justPlayed = lessons.GetLessonData() && lessons.GetLessonData()->GetLessonId() == progress.lesson;

  // The gauge first shows the old count and then gains only the difference. The touch ban stays on
  // meanwhile; StarGaugeButton ends its animation by releasing the map or unlocking the next
  // lesson.
  if (justPlayed && progress.stars > lessons.prevCnt) {
    button->SetStar(inGauge(lessons.prevCnt), true);
    button->DoStartAnim(progress.stars - lessons.prevCnt);
  } else if (progress.IsCurrentLessonComplete()) {
    // The app ended between the last star and its animation, and a replay would earn none.
    button->SetStar(PathProgress::StarsPerLesson, false);
    UnLockNextLesson();
  } else {
    button->SetStar(inGauge(progress.stars), false);
    ActiveBalloon();
    // The played lesson is let go only now, after justPlayed has been read from it.
    MainManager::Instance->ClearData();
    MainManager::Instance->touchBan = false;
  }
}

// Stars that fill several lessons (a sync, a file from another version) open them all at once, with one unlock.
void UIManager::UnLockNextLesson() {
  PathProgress progress = Progress();
  progress.MoveOn();
  const int next = progress.lesson;
  // Saved before the animation, so a run that ends midway opens on the new lesson, and the
  // SetLessonBtn that follows reads it.
  ActivityProgressManager::Instance()->SaveLessonProgress(next);
  MainManager::Instance->ClearData();
  StartRoutine(CorUnLockNextLesson(next));
}

engine::Routine UIManager::CorUnLockNextLesson(int nextLessonId) {
  // After the last lesson there is no button to open, and the path is just redrawn.
  if (const auto button = ButtonOf(nextLessonId)) {
    button->DoUnlockAnim();
    co_await engine::Seconds(UnlockAnimTime);
  }
  SetLessonBtn();
}

bool UIManager::CheckActiveBalloon(const engine::Ref<MainButton>& button) {
  // This leaves unit quizzes out of both the balloons and the idle jumps.
  return button && !button.As<UnitQuizButton>();
}

void UIManager::ActiveBalloon() {
  std::vector<engine::Ref<MainButton>> buttons;
  for (const int ahead : {1, 2}) {
    const auto button = ButtonOf(Progress().lesson + ahead);
    if (!CheckActiveBalloon(button)) continue;
    // Marked before Jump, because CorJump passes over marked buttons.
    button->activeBalloon = true;
    buttons.push_back(button);
  }
  Jump();
  // An empty list must not get there, as the turn is taken modulo its size.
  if (!buttons.empty()) RestartRoutine(_balloonCor, CorActiveBalloon(std::move(buttons)));
}

engine::Routine UIManager::CorActiveBalloon(std::vector<engine::Ref<MainButton>> buttons) {
  // Opens one balloon at a time, in turn and without end, until SetLessonBtn stops it. A single
  // button opens and closes alone.
  for (size_t turn = 0;; turn = (turn + 1) % buttons.size()) {
    buttons[turn]->ActiveBalloon(true);
    co_await engine::Seconds(BalloonDelay);
    buttons[turn]->ActiveBalloon(false);
    co_await engine::Seconds(BalloonOutDelay);
  }
}

engine::Routine UIManager::CorJump() {
  constexpr float kJumpInterval = 0.667f;
  std::vector<engine::Ref<MainButton>> candidates;
  const int current = Progress().lesson;
  // The last lesson of the current unit: with a quiz count of 1 and seven lessons a unit, 7 * (1 +
  // 1) = 14.
  const int unitEnd = PathProgress::LessonsPerUnit * (Utils::Instance()->GetUnitQuizCountOfLesson(current) + 1);
  for (int id = current + 1; id <= unitEnd; ++id) {
    const auto button = ButtonOf(id);
    if (CheckActiveBalloon(button) && !button->activeBalloon) candidates.push_back(button);
  }
  while (!candidates.empty()) {
    engine::Random::Pick(candidates)->Jump();
    co_await engine::Seconds(kJumpInterval);
  }
}

void UIManager::SetTitle(int idx) {
  if (!_titleObj || titleSprites.empty()) return;
  // An index past the last sprite hides the title, and the check below then returns before the
  // list is read beyond its end.
  _titleObj->SetActive(idx < std::ssize(titleSprites));
  if (!_titleObj->ActiveInHierarchy()) return;
  _titleImg->color = GetTitleColor(idx);
  _titleText->SetSprite(titleSprites[idx]);
  _titleText->SetNativeSize();
}

engine::Color UIManager::GetTitleColor(int idx) {
  // Regions 2 and 3, counted from 0, have a green title, the rest a blue one.
  return engine::Color::Rgb(idx == 2 || idx == 3 ? 0x64bf16 : 0x00aef6);
}

void UIManager::SaveScrollPos(int btnIdx) {
  CommonData::IsLesson = true;
  CommonData::PathLastIdx = btnIdx;
}

void UIManager::SetScrollPos() {
  // Reading clears the mark, so a saved place is used once and later set-ups go to the current
  // lesson.
  const bool saved = std::exchange(CommonData::IsLesson, false);
  SnapTo(&NearestButton(saved ? CommonData::PathLastIdx : Progress().lesson)->Owner());
}

void UIManager::SnapTo(engine::Ref<engine::Object> target) {
  // Each run opens on the start of the path.
  if (!std::exchange(_canSnapTo, true)) target = &mainButtons.front()->Owner();
  // Positions are read below, so pending layout has to be applied first.
  engine::Canvas::ForceUpdate();
  const auto& view = scrollRect->Owner();
  const engine::Vec2 content = view.ToLocal(scrollRect->content->Position().Xy());
  // Shifts the content by as much as the target is off the view's origin: with the content at 9000
  // and the target at 1500, the content goes to 7500 and the target to 0.
  const engine::Vec2 offset = content - view.ToLocal(target->Position().Xy());
  scrollRect->content->SetAnchoredPosition(
      {scrollRect->horizontal ? offset.x : content.x, scrollRect->vertical ? offset.y : content.y});
  // A lesson near an end of the path cannot be centred; stop at the end instead of sliding back to it.
  const engine::Vec2 position = scrollRect->NormalizedPosition();
  scrollRect->SetNormalizedPosition({engine::Clamp01(position.x), engine::Clamp01(position.y)});
}

}  // namespace TheTolvenzaCompany::English::UI
