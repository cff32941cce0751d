/*
 * Fills the engine's registries with what the lessons need, under the names by which it is later
 * asked for. The data classes, popups and the activity and map scenes are registered here, while
 * the endings and the library register their own parts through the two calls at the end.
 */
#include "lessons/lessons.h"

#include "activities/flashcard/flashcard_data.h"
#include "engine/assets/assets.h"
#include "engine/objects/scenes.h"
#include "foundation/services/common_constant.h"
#include "lessons/activity/activity_scene.h"
#include "lessons/ending/ending_templates.h"
#include "lessons/library/library_scene.h"
#include "lessons/map/lesson_balloon_data.h"
#include "lessons/map/main_scene.h"
#include "lessons/popups/popup_templates.h"

using TheTolvenzaCompany::English::UI::LessonBalloonData;
using TheTolvenzaCompany::Flashcard::FlashcardData;

void RegisterLessons() {
  engine::Assets::RegisterData<FlashcardData>("FlashcardData");
  engine::Assets::RegisterData<LessonBalloonData>("Course");
  TheTolvenzaCompany::English::UI::RegisterLessonPopups();
  // The scenes are handed over as build functions; nothing is built at this point.
  engine::Scenes::Register(CommonConstant::SceneActivity, Kestrowind::Dev::BuildActivityScene);
  engine::Scenes::Register(CommonConstant::SceneMain, TheTolvenzaCompany::English::UI::BuildMainScene);
  RegisterEndings();
  RegisterLibraryScene();
}
