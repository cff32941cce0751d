/*
 * Loads pop-up templates by key, keeps them in a pool, and replaces the current pop-up with a new
 * instance. LoadPopup makes room, waits for the template if the pool lacks it, and then
 * instantiates it. Other requests can run during that wait, so the state is checked again
 * afterwards.
 */
#include "foundation/popups/popup_manager.h"

#include <algorithm>

#include "engine/widgets/canvas.h"
#include "foundation/assets/addressable_manager.h"
#include "foundation/popups/popup.h"

namespace TheTolvenzaCompany::English::UI {

engine::Task<> PopupManager::LoadPopup(std::string key, IPopupNotifiable* listener) {
  if (IsShowing(key)) co_return;
  MakeRoom();
  if (!_popupPool.contains(key)) {
    const auto* component = dynamic_cast<engine::Component*>(listener);
    // Taken before the wait, because the listener may be destroyed during it and its pointer could
    // then no longer be examined.
    const engine::Lifeline listenerLife = component ? component->Life() : Life();
    const auto recipe =
        co_await Tolvenza::Addressable::AddressableManager::Instance()->AssetLoad<engine::Template>(key);
    if (!listenerLife.Alive()) listener = nullptr;
    if (recipe) _popupPool.emplace(key, recipe);
    // Another request may have been served during the load.
    if (IsShowing(key)) co_return;
    // A pop-up may have appeared during the load. It is cleared away only if there is a template
    // to replace it with.
    if (recipe && !_currentKey.empty()) MakeRoom();
  }
  if (_popupPool.contains(key)) {
    _currentPopup = engine::Instantiate(_popupPool.at(key));
    _currentKey = key;
  }
  if (!_currentPopup) throw std::runtime_error("the pop-up \"" + key + "\" cannot be loaded");
  if (const auto popup = _currentPopup->Get<Popup>()) popup->SetNotifiable(listener);
}

// A dismissed pop-up still exists until the end of the frame but no longer counts. An object
// without a Popup component counts for as long as it exists.
bool PopupManager::IsShowing(const std::string& key) const {
  if (!_currentPopup || _currentKey != key) return false;
  const auto popup = _currentPopup->Get<Popup>();
  return !popup || !popup->IsDismissed();
}

// One pop-up that stays under others is enough to prevent the release; the new one is then created
// in addition.
void PopupManager::MakeRoom() {
  const auto stays = [](const engine::Ref<Popup>& popup) { return popup->StaysUnderOthers(); };
  if (std::ranges::none_of(engine::FindAllOfType<Popup>(), stays)) ReleasePopup();
}

void PopupManager::ReleasePopup() {
  if (!_currentPopup) {
    // With none on record, a pop-up found among the live objects is taken instead.
    if (const auto found = engine::FindOfType<Popup>()) _currentPopup = &found->Owner();
  }
  engine::Destroy(_currentPopup);
  _currentKey.clear();
}

void PopupManager::SwitchCurrentPopupRenderCameraSetting(const engine::Ref<engine::Camera>& camera) {
  if (!_currentPopup || !camera) return;
  if (const auto canvas = _currentPopup->Get<engine::Canvas>()) canvas->camera = camera;
}

}  // namespace TheTolvenzaCompany::English::UI
