#pragma once

#include <map>
#include <string>

#include "engine/drawing/camera.h"
#include "engine/objects/template.h"
#include "engine/routines/task.h"
#include "foundation/popups/popup_notifiable.h"
#include "foundation/services/service_singleton.h"

namespace TheTolvenzaCompany::English::UI {

// Shows one pop-up at a time, by the key of its template.
class PopupManager final : public Kestrowind::Util::ServiceSingleton<PopupManager> {
 public:
  // Done when the pop-up exists. Asking for the one that is showing keeps it.
  engine::Task<> LoadPopup(std::string key, IPopupNotifiable* listener = nullptr);
  void ReleasePopup();
  void SwitchCurrentPopupRenderCameraSetting(const engine::Ref<engine::Camera>& camera);
  bool IsShowing(const std::string& key) const;

 private:
  void MakeRoom();

  std::map<std::string, engine::Template> _popupPool;
  engine::Ref<engine::Object> _currentPopup;
  std::string _currentKey;
};

}  // namespace TheTolvenzaCompany::English::UI
