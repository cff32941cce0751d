/*
 * Handles a tap on any lesson button: it checks that the map takes taps, compares the lesson with
 * the learner's progress, and either opens a popup or hands the button to LessonManager. It also
 * keeps the lesson's download flag in step with the stored preferences.
 */
#include "lessons/map/main_button.h"

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/button.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/map/main_manager.h"
#include "lessons/map/ui_manager.h"
#include "lessons/navigation/lesson_manager.h"
#include "lessons/progress/activity_progress_manager.h"
#include "shell/analytics/firebase_event.h"
#include "shell/analytics/kw_firebase_manager.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::ActivityProgressManager;
using _1_Activity::Framework::Common::LessonManager;

void MainButton::Awake() { Owner().Get<engine::Button>()->onClick.AddListener(this, &MainButton::StartLesson); }

void MainButton::StartLesson() {
  if (!CheckAvailable()) return;
  if (Id == 1) KWFirebaseManager::SendEventLog(FirebaseEvent::Key::LessonBtnClickLearningPath);
  PlayUiSound(UISoundNames::Btn);
  // With a progress of 4, lessons 1 to 4 start and lesson 5 brings up the popup. That branch
  // returns before CommonData is touched, so PathLastIdx keeps its earlier value.
  if (LessonProgress() < Id) {
    PopupManager::Instance()->LoadPopup(CommonConstant::PopupLesson);
    return;
  }
  CommonData::IsLesson = true;
  CommonData::PathLastIdx = Id;
  LessonManager::Instance()->StartLesson(this);
}

// Plays the sound of a refusal itself, so callers just return. The network comes first: offline, a
// banned tap sounds like Btn, not Lock.
bool MainButton::CheckAvailable() {
  if (!UIManager::CheckNetwork()) {
    PlayUiSound(UISoundNames::Btn);
    return false;
  }
  if (MainManager::Instance->touchBan) {
    PlayUiSound(UISoundNames::Lock);
    return false;
  }
  return true;
}

// Lesson 7 gives "lesson_downloaded7". Flags already stored are found by this text, so changing it
// would lose them.
std::string MainButton::DownloadKey() const { return engine::Str("lesson_downloaded", Id); }

void MainButton::SetDownloadStatus() {
  IsDownloaded = true;
  engine::Prefs::SetInt(DownloadKey(), 1);
}

void MainButton::ReadDownloadStatus() { IsDownloaded = engine::Prefs::GetInt(DownloadKey()) == 1; }

int MainButton::LessonProgress() { return ActivityProgressManager::Instance()->GetLessonProgress(); }

void MainButton::PlayUiSound(const std::string& name) { SoundController::Instance()->PlaySound(name); }

// Lifts the ban that makes CheckAvailable refuse taps, and clears the map's data before the
// balloon is brought up.
void MainButton::ReleaseMap() {
  MainManager::Instance->touchBan = false;
  MainManager::Instance->ClearData();
  UIManager::Instance->ActiveBalloon();
}

}  // namespace TheTolvenzaCompany::English::UI
