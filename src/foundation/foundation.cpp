/*
 * Registers each data type under a name given as text, so renaming a class leaves that name as it
 * is.
 */
#include "foundation/foundation.h"

#include "engine/assets/assets.h"
#include "foundation/popups/popup_frame.h"
#include "foundation/services/common_constant.h"
#include "foundation/settings/kw_project_app_settings.h"
#include "lessons/data/lesson_data.h"
#include "lessons/data/library_data.h"

void RegisterFoundation() {
  using engine::Assets;
  Assets::RegisterData<SoundData>("SoundData");
  Assets::RegisterData<LocSoundData>("LocSoundData");
  Assets::RegisterData<Kestrowind::Util::EngineEditor::KWProjectAppSettings>("KWProjectAppSettings");
  Assets::RegisterData<LessonData>("LessonData");
  Assets::RegisterData<LibraryData>("LibraryData");
  // The builders are passed, not called, so no pop-up is made here.
  Assets::RegisterTemplate(CommonConstant::PopupLoading, TheTolvenzaCompany::English::UI::BuildLoadingPopup);
  Assets::RegisterTemplate(CommonConstant::PopupError, TheTolvenzaCompany::English::UI::BuildErrorPopup);
}
