/*
 * Runs the event pop-up from the list of records to the saved answer. ShowPopup filters the list,
 * the first record that passes is drawn, and its answer goes through three steps: the default
 * action, the history and the close event. Actions and the deep link must be set before ShowPopup,
 * since drawing and answering use them. The scheme, the sign-in state and the app flag are static
 * and shared with the condition checker.
 */
#include "accounts/event_popup/event_popup_module.h"

#include "accounts/event_popup/deep_link_parser.h"
#include "accounts/event_popup/event_popup_history.h"
#include "engine/core/log.h"
#include "shell/native/kw_native_manager.h"

namespace TheTolvenzaCompany::UI::EventPopup {

using engine::Json;
using engine::Log;

namespace {

EventPopupHistory HistoryAfterAnswer(const EventPopupInfo& record, bool isOK) {
  const std::string type = record.ExposeType();
  const EventPopupHistory* before = EventPopupHistoryFileManager::Find(record.Id());
  // The first answer starts from the record's own number, later ones from what the history has
  // left.
  int count = before ? before->GetEventExposeValue() : record.GetToken("expose")["value"].Int();
  // Either button uses up one showing: 3 becomes 2. The lower bound keeps the smallest int from
  // overflowing when 1 is taken off.
  if (type == "times") count = std::max(count, std::numeric_limits<int>::min() + 1) - 1;
  // Close leaves the count alone, so the event comes back until OK is pressed.
  if (type == "until_ok" && isOK) count = 0;
  // An answer at 10:00 keeps a "period" event away until 13:00 and a counted one until 11:00.
  // Other types may return at once.
  const std::chrono::hours rest(type == "period" ? 3 : type == "times" || type == "until_ok" ? 1 : 0);
  return {record.Id(), DateTimeUtils::ConvertDateTimeToText(DateTimeUtils::Now() + rest, kEventDatePattern), count};
}

}  // namespace

EventPopupModule::EventPopupModule(std::string URLScheme, bool isAuthorized, bool isAmazon, std::string countryCode)
    : m_countryCode(std::move(countryCode)) {
  // These are static: building another module changes them for every module and checker alive.
  selfURLScheme = std::move(URLScheme);
  stIsAuthorized = isAuthorized;
  stIsAmazon = isAmazon;
}

void EventPopupModule::SetEventAction(Report patcherEventAction, Report patcherEventActionOk,
                                      AlertBuilder createAlertEventPopupAction) {
  m_patcherEventAction = std::move(patcherEventAction);
  m_patcherEventActionOk = std::move(patcherEventActionOk);
  m_createAlertEventPopupAction = std::move(createAlertEventPopupAction);
}

void EventPopupModule::SetDeepLinkValue(std::string deeplinkURLString, bool isRecivedDynamicLink,
                                        engine::Action setRecivedDynamicLinkAction) {
  m_deepLinkURLString = std::move(deeplinkURLString);
  m_isRecivedDynamicLink = isRecivedDynamicLink;
  m_setRecivedDynamicLinkAction = std::move(setRecivedDynamicLinkAction);
}

void EventPopupModule::ShowPopup(const std::vector<Json>& joEventListData, bool isTestModeNonMessage,
                                 const std::string& langCode, DetectAppInstalledAction detectAppInstalledAction) {
  // The viewer's time is taken once here, so all records are measured against the same moment.
  const EventPopupUserData viewer{m_countryCode, langCode};
  // Kept whole, since SaveHistory later needs the rejected records' ids too.
  joOrignEventList = joEventListData;
  m_detectAppInstalledAction = std::move(detectAppInstalledAction);
  try {
    for (const Json& entry : joOrignEventList) {
      const EventPopupInfo record(entry);
      if (EventPopupConditionChecker(record, viewer, isTestModeNonMessage, m_detectAppInstalledAction).IsValidShow())
        lstEventPopup.push_back(record);
    }
  } catch (const std::exception& failure) {
    // A throw ends the scan, but records accepted before it remain and the first of them is still
    // shown.
    Log::Warning("Parsing json error : ", failure.what());
  }
  DrawPopup();
}

void EventPopupModule::DrawPopup() {
  // With nothing to show, listeners get the same event as after a Close, so whoever waits for the
  // pop-up can go on.
  if (lstEventPopup.empty()) return onCustomCloseButtonClick.Invoke();
  const auto drawer = std::make_shared<EventPopupDraw>(lstEventPopup.front().jtEventPopupDialog());
  // The listener keeps this module alive until the answer. The steps depend on their order: a
  // throw in the default action skips the saving and the close event, and the drawer logs it.
  drawer->onClickPopup.AddListener([self = shared_from_this()](bool isOK) {
    self->OnClickPopupBtnDefault(isOK);
    self->SaveHistory(isOK);
    OnClickPopupBtnCustom(isOK);
  });
  drawer->DrawPopup(m_createAlertEventPopupAction);
}

void EventPopupModule::OnClickPopupBtnDefault(bool isOK) const {
  const EventPopupInfo& record = lstEventPopup.front();
  // Reported before the URL is looked at, so a Close and an event without a link are reported as
  // well.
  if (m_patcherEventAction) m_patcherEventAction(record, isOK ? "ok" : "close");
  const std::string url = record.Url();
  if (!isOK || url.empty()) return;
  if (!engine::Contains(url, selfURLScheme)) return OpenURL(record);
  // Built for its effects, not its result: it runs the dynamic link action and throws for a
  // malformed link before the handler below can receive it.
  const DeepLinkParser parser(url, m_setRecivedDynamicLinkAction);
  if (EventPopupAction::selfURLSchemeAction) EventPopupAction::selfURLSchemeAction(url);
}

void EventPopupModule::OpenURL(const EventPopupInfo& record) const {
  const Json& condition = record.jtEventPopupCondition();
  const std::string scheme = condition["check_scheme"].TextOr();
  const bool wantsApp = condition.Has("run_installed_app") && condition.Has("check_scheme");
  // The scan has asked about later records since.
  if (wantsApp && m_detectAppInstalledAction) m_detectAppInstalledAction(scheme);
  // The flag is read only when the record wants the app; otherwise it may hold the answer for
  // another record.
  const bool opensApp = wantsApp && stIsDetectAppInstalled;
  if (opensApp) {
    Log::Debug("[EventPopup] jtScheme.ToString()", scheme);
    Kestrowind::Util::KWNativeManager::OpenLink(scheme);
  } else {
    Log::Debug("[EventPopup] bindURL", record.Url());
  }
  Kestrowind::Util::KWNativeManager::OpenLink(record.Url());
  // The record's URL is opened in both cases; this report tells whether the app's scheme was
  // opened before it.
  if (m_patcherEventActionOk) m_patcherEventActionOk(record, opensApp ? "scheme" : "url");
}

void EventPopupModule::SaveHistory(bool isOK) const {
  std::vector<EventPopupHistory> histories;
  for (const auto& [id, history] : EventPopupHistoryFileManager::diReadHistory()) {
    const auto isThis = [&id = id](const Json& entry) {
      // The id may be a number in the record but is text in the history, so both are compared as
      // text.
      return entry["event_id"].TextOr(entry["event_id"].Dump()) == id;
    };
    // Events that have left the list are not carried over, which keeps the file from growing
    // without end. Entries that could not be understood are dropped too.
    if (history && std::ranges::any_of(joOrignEventList, isThis)) histories.push_back(*history);
  }
  // Last, so that it replaces the event's earlier record.
  histories.push_back(HistoryAfterAnswer(lstEventPopup.front(), isOK));
  // This only gathers the records; the call after it writes them to the file.
  EventPopupHistoryFileManager::CreateSaveHistoryList(histories);
  EventPopupHistoryFileManager::SaveEventHistoryFile();
}

void EventPopupModule::OnClickPopupBtnCustom(bool isOK) {
  // An OK has already been dealt with by the default action, so only a Close is passed on.
  if (!isOK) onCustomCloseButtonClick.Invoke();
}

}  // namespace TheTolvenzaCompany::UI::EventPopup
