#pragma once

#include <string>

#include "foundation/language/dropdown_contents_language.h"

namespace Kestrowind::Tvz {

// The pop-up with the account, the legal links and the choice of the contents language.
class KWTVZInfoPopup final : public LanguagePanel {
 public:
  void SettingPopupInfo();
  void SettingGroup() const;
  void SettingLabelText() const;
  void SettingGroupLogin() const;
  void SettingGroupLogout() const;
  void SettingGroupWeblink() const;
  void ChangeStatusLogin() const;
  void ChangeStatusLogin(bool isAuthorized) const;
  void ChangeDropdownArrowStatus(bool open) override;
  void ChangePopupLanguage() override { SettingPopupInfo(); }
  void ClosePopup();
  void SettingLanguage() {}
  void SettingPopupRes() {}

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  engine::Ref<engine::Object> groupLogin, groupLogout, groupLabel, groupWeblink;
};

// Turns an event's link into a request to sign in or up.
class KWTVZEventPopupAction final {
 public:
  static void RegistAction() {}
  static void TVZAction(const std::string& link);
};

}  // namespace Kestrowind::Tvz
