#pragma once

#include <functional>
#include <string>

#include "accounts/event_popup/event_popup_info.h"

namespace TheTolvenzaCompany::UI::EventPopup {

// Sets `EventPopupModule::stIsDetectAppInstalled` to whether an installed app can open the link.
using DetectAppInstalledAction = std::function<void(const std::string&)>;

// Decides whether one event may be shown now. Each check writes a line to the log; one that cannot read
// what it needs throws.
class EventPopupConditionChecker final {
 public:
  EventPopupConditionChecker(const EventPopupInfo& eventPopup, const EventPopupUserData& userData,
                             bool isTestModeNonMessage, const DetectAppInstalledAction& sDetectAppInstalledAction);

  bool IsValidShow() const;

  bool CheckConditionPeriod() const;
  bool CheckConditionLanguage() const;
  bool CheckConditionExpose() const;
  bool CheckConditionFirstOpenTime() const;
  bool CheckConditionLoginUser() const;
  bool CheckConditionCountry() const;
  bool CheckConditionAppInstalled() const;

 private:
  bool CheckConditionCountryDebug(bool state, const char* decidingList) const;

  const EventPopupInfo& eventPopupInfo;
  const EventPopupUserData& eventPopupUserData;
  const bool m_isTestModeNonMessage;
  const engine::Json& joEventPopupConditions;
};

}  // namespace TheTolvenzaCompany::UI::EventPopup
