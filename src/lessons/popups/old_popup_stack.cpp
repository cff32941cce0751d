/*
 * Keeps open pop-ups on a shared stack: each adds itself on waking, and RemovePopup takes off the
 * newest and closes it.
 */
#include "lessons/popups/old_popup_stack.h"

#include "engine/objects/object.h"
#include "engine/runtime/application.h"
#include "foundation/language/kw_resource_loader.h"
#include "foundation/sound/kw_sound_manager.h"
#include "lessons/popups/data_path_list.h"

namespace Kestrowind::Dev {

using Kestrowind::Util::KWResourceLoader;
using Kestrowind::Util::KWSoundManager;

void BasePopup::Awake() { PopupManager::AddPopup(this); }

void BasePopup::ClosePopup() {
  KWSoundManager::Instance()->PlaySound(DataPathList::COMMON_BTN_SOUND_PATH, 1);
  Owner().SetActive(false);
  // Hidden at once, the object is destroyed half a second later.
  engine::Destroy(&Owner(), 0.5f);
}

// Closes the top of the stack, whichever pop-up that is.
void BasePopup::SendSignalClosePopup() { PopupManager::RemovePopup(); }

bool PopupManager::RemovePopup() {
  if (lstPopups.empty()) return false;
  const auto popup = lstPopups.back();
  // The entry leaves the stack before ClosePopup() runs, and an empty reference is dropped but
  // still returns true.
  lstPopups.pop_back();
  if (popup) popup->ClosePopup();
  return true;
}

engine::Template PopupManager::LoadPopup(const std::string& popupType) {
  return KWResourceLoader::Load<engine::Template>(DataPathList::POPUP_PREFAB_BASE_PATH + popupType,
                                                  engine::Application::Language());
}

}  // namespace Kestrowind::Dev
