#pragma once

#include <memory>
#include <string>
#include <vector>

#include "accounts/event_popup/event_popup_condition_checker.h"
#include "accounts/event_popup/event_popup_draw.h"

namespace TheTolvenzaCompany::UI::EventPopup {

// Shows the first event of the list whose conditions hold, and acts on its answer. Make it with
// `std::make_shared`: the pop-up keeps it alive.
class EventPopupModule final : public std::enable_shared_from_this<EventPopupModule> {
 public:
  using Report = std::function<void(const EventPopupInfo&, const std::string&)>;

  EventPopupModule(std::string URLScheme, bool isAuthorized, bool isAmazon, std::string countryCode);

  // The first reports the button, the second how a link was opened.
  void SetEventAction(Report patcherEventAction, Report patcherEventActionOk, AlertBuilder createAlertEventPopupAction);
  void SetDeepLinkValue(std::string deeplinkURLString, bool isRecivedDynamicLink,
                        engine::Action setRecivedDynamicLinkAction);
  void ShowPopup(const std::vector<engine::Json>& joEventListData, bool isTestModeNonMessage,
                 const std::string& langCode, DetectAppInstalledAction detectAppInstalledAction);

  static inline std::string selfURLScheme;
  static inline bool stIsAuthorized = false;
  static inline bool stIsAmazon = false;
  static inline bool stIsDetectAppInstalled = false;
  // There was nothing to show, or the pop-up was closed.
  static inline engine::Event<> onCustomCloseButtonClick;

 private:
  void DrawPopup();
  void OnClickPopupBtnDefault(bool isOK) const;
  void OpenURL(const EventPopupInfo& record) const;
  void SaveHistory(bool isOK) const;
  static void OnClickPopupBtnCustom(bool isOK);

  std::string m_countryCode;
  std::vector<engine::Json> joOrignEventList;
  // The records that passed; the first is shown.
  std::vector<EventPopupInfo> lstEventPopup;
  Report m_patcherEventAction, m_patcherEventActionOk;
  AlertBuilder m_createAlertEventPopupAction;
  DetectAppInstalledAction m_detectAppInstalledAction;
  std::string m_deepLinkURLString;
  bool m_isRecivedDynamicLink = false;
  engine::Action m_setRecivedDynamicLinkAction;
};

}  // namespace TheTolvenzaCompany::UI::EventPopup
