#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/objects/template.h"
#include "foundation/services/service_singleton.h"

namespace Kestrowind::Dev {

// The older pop-up facility: a stack of pop-ups that come from the resources.

class BasePopup : public engine::Component {
 public:
  virtual void SettingPopupRes() {}
  virtual void SettingPopupInfo() {}
  virtual void ClosePopup();
  void SendSignalClosePopup();

 protected:
  void Awake() override;
};

class PopupManager final : public Kestrowind::Util::ServiceSingleton<PopupManager> {
 public:
  static void AddPopup(engine::Ref<BasePopup> popup) { lstPopups.push_back(std::move(popup)); }
  // Closes the newest pop-up; false when there is none.
  static bool RemovePopup();
  // The template only, in the device's language.
  static engine::Template LoadPopup(const std::string& popupType);

 private:
  static inline std::vector<engine::Ref<BasePopup>> lstPopups;
};

}  // namespace Kestrowind::Dev
