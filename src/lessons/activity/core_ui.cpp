/*
 * Runs the back, previous and next buttons. `Awake` wires the back button to `LoadMain`, which
 * leaves directly, by way of `AdBreak`, or after a question, depending on the scene and on whether
 * the child is on the learning path. `SetupStepButton` wires a step button to
 * `StepThroughPlaylist` and hides it on the learning path, where there is no playlist to step
 * through.
 */
#include "lessons/activity/core_ui.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/objects/object.h"
#include "engine/objects/scenes.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/free_games/free_contents_ctrl.h"
#include "lessons/library/library_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/ad_break.h"
#include "lessons/navigation/lesson_manager.h"
#include "lessons/popups/data_path_list.h"
#include "lessons/progress/activity_progress_manager.h"

namespace Kestrowind::Dev {

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Common::ActivityProgressManager;
using _1_Activity::Framework::Common::AdBreak;
using _1_Activity::Framework::Common::LessonManager;
using Kestrowind::Util::KWSoundManager;
using TheTolvenzaCompany::English::UI::PopupManager;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;

namespace {

void StepThroughPlaylist(bool forward) {
  SoundController::Instance()->PlaySound(UISoundNames::Btn);
  if (FreeContentsCtrl::IsPlaying()) {
    FreeContentsCtrl::Instance->GoToNext(forward, true);
  } else if (forward) {
    LibraryManager::Instance()->GoToNext();
  } else {
    LibraryManager::Instance()->GoToPrev();
  }
}

bool IsInNewestLesson() {
  const auto& lesson = LessonManager::Instance()->GetLessonData();
  // With progress at 12, lessons 12 and above count as newest and 11 doesn't; without lesson data
  // the answer is no.
  return lesson && lesson->GetLessonId() >= ActivityProgressManager::Instance()->GetLessonProgress();
}

}  // namespace

void CoreUI::Awake() {
  const auto back = engine::Find("backBtn");
  _backBtn = back ? back->Get<engine::Button>() : nullptr;
  if (!_backBtn) return;
  // Clears the button first, so that a press runs `LoadMain` and no listener from before.
  _backBtn->onClick.RemoveAllListeners();
  _backBtn->onClick.AddListener(this, &CoreUI::LoadMain);
}

void CoreUI::SetupButtons() {
  const std::string& scene = engine::Scenes::ActiveName();
  // Matches part of the name, so scenes that add something to these two names pass as well.
  const bool playsActivities =
      engine::Contains(scene, CommonConstant::SceneActivity) || engine::Contains(scene, CommonConstant::SceneVideo);
  if (!playsActivities || scene == "ActivityTestScene_unit3") return;
  if (const auto buttons = Owner().Find("Canvas Common/Btns")) {
    // Child 0 is the back button, in the order `BuildCoreUI` makes them. If the path isn't found,
    // both refs are left alone, and `SetupStepButton` skips a null one.
    _prevBtn = buttons->Child(1)->Get<engine::Button>();
    _nextBtn = buttons->Child(2)->Get<engine::Button>();
  }
  SetupNextButton();
  SetupPrevButton();
}

void CoreUI::SetupStepButton(const engine::Ref<engine::Button>& button, bool forward) {
  if (!button) return;
  button->onClick.AddListener(this, [forward] { StepThroughPlaylist(forward); });
  button->Owner().SetActive(!ActivityNavigator::Instance()->IsLearningPath());
}

void CoreUI::SwitchRenderCamera(engine::Ref<engine::Camera> camera) {
  // Just kept here: it takes effect when `AskBeforeLeaving` has opened its pop-up.
  _renderCam = std::move(camera);
  _isNeedSwitchCam = true;
}

void CoreUI::LoadMain() {
  engine::Log::Debug("[Debug] load main");
  KWSoundManager::Instance()->PlaySound(DataPathList::COMMON_BTN_SOUND_PATH, 1);
  const bool onPath = ActivityNavigator::Instance()->IsLearningPath();
  const std::string& scene = engine::Scenes::ActiveName();
  // Compares the whole name, unlike `SetupButtons`, so a scene with a longer name goes on to the
  // lines below.
  if (scene == CommonConstant::SceneActivity || scene == CommonConstant::SceneVideo) {
    if (!onPath) return AdBreak::Before(MoveSceneFromLibrary, AdBreak::CountOccasion());
    if (IsInNewestLesson()) {
      AskBeforeLeaving();
      return;
    }
  }

  KWSoundManager::Instance()->StopAllSound();
  // Counted before the path is checked, so leaving for the library from here adds to the count
  // though this way shows no ad.
  const bool adDue = AdBreak::CountOccasion();
  if (!onPath) return MoveSceneFromLibrary();
  AdBreak::Before([] { SceneLoader::Instance()->LoadScene(CommonConstant::SceneMain); }, adDue);
}

engine::Task<> CoreUI::AskBeforeLeaving() {
  // The switch below acts on the current pop-up, so this one has to be loaded first.
  co_await PopupManager::Instance()->LoadPopup(CommonConstant::PopupCancel);
  if (_isNeedSwitchCam && _renderCam) PopupManager::Instance()->SwitchCurrentPopupRenderCameraSetting(_renderCam);
}

// Free contents lead back to the main scene, everything else to the library. It uses no `CoreUI`
// object, so `AdBreak` can take it as a plain function.
void CoreUI::MoveSceneFromLibrary() {
  SceneLoader::Instance()->LoadScene(FreeContentsCtrl::IsPlaying() ? CommonConstant::SceneMain
                                                                   : CommonConstant::SceneLibrary);
}

}  // namespace Kestrowind::Dev
