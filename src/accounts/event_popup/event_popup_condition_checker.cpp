/*
 * Judges one event record against its dates, the viewer's language and country, its show history,
 * the age of the installation, the sign-in state and the presence of another app. Construction
 * does the preparation: it asks about the other app and reads the history file afresh, and the
 * checks then use those results. The app's answer lies in a static flag of the module, so a
 * checker should be used before the next one is built. Checks only read, and a failed reading
 * leaves as an exception to the caller.
 */
#include "accounts/event_popup/event_popup_condition_checker.h"

#include <algorithm>

#include "accounts/event_popup/event_popup_history.h"
#include "accounts/event_popup/event_popup_module.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace TheTolvenzaCompany::UI::EventPopup {

using engine::Contains;
using engine::Json;
using engine::Log;

namespace {

// A date that cannot be read becomes the first day of year 1: as a start it has long passed, as an
// end it is long over.
DateTime DateOrEarliest(const std::string& text) {
  using namespace std::chrono;
  return DateTimeUtils::TryParse(text, kEventDatePattern).value_or(local_days(1y / January / 1));
}

std::string Readable(DateTime date) { return DateTimeUtils::ConvertDateTimeToText(date, "yyyy-MM-dd HH:mm:ss"); }

// Logs a check's line and answers its result.
bool Verdict(const char* check, bool state, const auto&... details) {
  Log::Debug("[EventPopupDebug] :: ", check, " ::\n", details..., "\nstate : ", state);
  return state;
}

}  // namespace

// The record and the viewer are held by reference, and the condition points into the record, so
// both must outlive the checker.
EventPopupConditionChecker::EventPopupConditionChecker(const EventPopupInfo& eventPopup,
                                                       const EventPopupUserData& userData, bool isTestModeNonMessage,
                                                       const DetectAppInstalledAction& sDetectAppInstalledAction)
    : eventPopupInfo(eventPopup),
      eventPopupUserData(userData),
      m_isTestModeNonMessage(isTestModeNonMessage),
      joEventPopupConditions(eventPopup.jtEventPopupCondition()) {
  // Asked now because CheckConditionAppInstalled later reads the flag that this callback sets.
  if (joEventPopupConditions.Has("check_scheme") && sDetectAppInstalledAction)
    sDetectAppInstalledAction(joEventPopupConditions["check_scheme"].TextOr());
  // A missing file is no obstacle, as the first lookup then starts an empty history. A damaged one
  // throws, and no checker comes into being.
  EventPopupHistoryFileManager::ReadEventHistoryFile();
}

bool EventPopupConditionChecker::IsValidShow() const {
  Log::Debug("\n ------------------------------------------- \n ");
  // Every check runs, so that the log tells all the reasons.
  const bool results[] = {CheckConditionPeriod(), CheckConditionLanguage(), CheckConditionExpose(),
                          CheckConditionFirstOpenTime(), CheckConditionLoginUser()};
  // One false among the five is enough to refuse the event.
  bool valid = std::ranges::count(results, false) == 0;
  if (joEventPopupConditions.IsObject()) {
    // In test mode a record with conditions is shown whatever the five checks said, and its
    // country and app are not looked at.
    if (m_isTestModeNonMessage) return true;
    // The compound assignment does not short-circuit, so the app check below runs and logs even
    // after a refused country.
    valid &= CheckConditionCountry();
    valid &= CheckConditionAppInstalled();
  }
  Log::Debug("[EventPopupDebug] isValdShow State : ", valid, "\nisTestModeNonMessage : ", m_isTestModeNonMessage);
  return valid;
}

bool EventPopupConditionChecker::CheckConditionPeriod() const {
  Json startDate, endDate;
  // Both are looked up, and the line written, also when a date is missing.
  const bool hasStart = eventPopupInfo.TryGetValueJToken("start_date", startDate);
  const bool hasEnd = eventPopupInfo.TryGetValueJToken("end_date", endDate);
  // A date may be text or a bare number: 20240131120000 dumps to the same digits that the pattern
  // expects.
  const DateTime ownStart = DateOrEarliest(startDate.TextOr(startDate.Dump()));
  const DateTime end = DateOrEarliest(endDate.TextOr(endDate.Dump()));
  const EventPopupHistory* history = EventPopupHistoryFileManager::Find(eventPopupInfo.Id());
  // Once the event has been answered, its next time replaces the record's own start, which remains
  // only in the log.
  const DateTime start = history ? DateOrEarliest(history->GetEventNextTime()) : ownStart;
  const DateTime now = eventPopupUserData.presentDateTime;
  // The start counts as inside and the end as outside. With a start of 20240110000000 and an end
  // of 20240120000000, the last second shown is 20240119235959. A next time at or past the end
  // keeps the event hidden for good.
  return Verdict("CheckConditionPeriod", hasStart && hasEnd && start <= now && now < end,
                 "start_date : ", Readable(start), "\nend_date : ", Readable(end),
                 "\noriginStartDate : ", history ? Readable(ownStart) : "null");
}

bool EventPopupConditionChecker::CheckConditionLanguage() const {
  const std::string& code = eventPopupUserData.languageCode;
  if (!eventPopupInfo.jtEventPopupLanguage().IsArray()) {
    Log::Debug("An event without a list of languages shows in every language");
    return true;
  }
  for (const Json& entry : eventPopupInfo.jtEventPopupLanguage().Items()) {
    // Only the language part counts, so "en-US" is compared as "en".
    const std::string letters = entry.TextOr().substr(0, 2);
    if (letters.size() < 2) {
      Log::Warning("An event's language is shorter than two letters");
      // A short entry lets the event through at once, and the entries after it are not read. An
      // empty list, in contrast, matches nobody.
      return true;
    }
    Log::Debug("[EventPopupDebug] ISO Info ", letters);
    Log::Debug("----------");
    Log::Debug("[EventPopupDebug] Language Code ", code);
    // Only the entry is raised to upper case: "en" matches a user code of "en" or "EN", but "EN"
    // matches only "EN".
    if (letters != code && engine::ToUpper(letters) != code) continue;
    Log::Debug("[EventPopupDebug] :: ", letters == code ? "" : "Upper Case ",
               "CheckConditionLanguage ::\njt language code : ", letters, "\nuser code : ", code, "\nstate : true");
    return true;
  }
  Log::Debug("[EventPopupDebug] :: CheckConditionLanguage ::\nstate : false");
  return false;
}

bool EventPopupConditionChecker::CheckConditionExpose() const {
  const std::string id = eventPopupInfo.Id();
  const EventPopupHistory* history = EventPopupHistoryFileManager::Find(id);
  // An event without a history passes before its expose type is read, so a record that lacks the
  // type fails only later.
  if (!history) {
    Log::Debug("[EventPopupDebug] :: CheckConditionExpose ::\nhistory don't contain", id, "\nstate : true");
    return true;
  }
  const std::string type = eventPopupInfo.ExposeType();
  // These two types use up a count: 1 left still shows, 0 does not. With other types only the next
  // time in CheckConditionPeriod holds the event back.
  const bool counted = type == "times" || type == "until_ok";
  return Verdict("CheckConditionExpose", !counted || history->GetEventExposeValue() > 0, "history contain ", id,
                 "\nexpose type ", type,
                 "\nvalue : ", counted ? engine::Str(history->GetEventExposeValue()) : "peroid is null");
}

bool EventPopupConditionChecker::CheckConditionFirstOpenTime() const {
  if (m_isTestModeNonMessage) {
    Log::Debug("[EventPopupDebug] :: CheckConditionFirstOpenTime ::\nnone message test mode  return true");
    return true;
  }
  const DateTime firstOpen = DateOrEarliest(engine::Prefs::GetString("isFirstOpenAppTime"));
  // New users get two hours without events: after a first opening at 10:00, events may show from
  // 12:00 on. A stored time that cannot be parsed counts as year 1 and passes.
  const DateTime start = firstOpen + std::chrono::hours(2), now = DateTimeUtils::Now();
  return Verdict("CheckConditionFirstOpenTime", now >= start, "first open date : ", Readable(firstOpen),
                 "\nstart date : ", Readable(start), "\ncurrent date : ", Readable(now));
}

bool EventPopupConditionChecker::CheckConditionLoginUser() const {
  const std::string url = eventPopupInfo.Url();
  // Both the app's own scheme and one of the two actions must occur in the URL. An event that only
  // invites to sign in or sign up is pointless for someone already signed in.
  const bool asksToSignIn = Contains(url, EventPopupModule::selfURLScheme) &&
                            (Contains(url, "action=loginpopup") || Contains(url, "action=signuppopup"));
  return Verdict("CheckConditionLoginUser", !asksToSignIn || !EventPopupModule::stIsAuthorized, "bind URL : ", url,
                 "\nApp URL Scheme : ", EventPopupModule::selfURLScheme);
}

bool EventPopupConditionChecker::CheckConditionCountry() const {
  const auto lists = [this](const char* key) {
    return std::ranges::count(joEventPopupConditions[key].Items(), Json(eventPopupUserData.countryCode)) > 0;
  };
  // The allowed list decides alone when it is there, and a restricted list beside it is ignored.
  // An empty allowed list therefore shuts out every country.
  if (joEventPopupConditions.Has("allowed_country"))
    return CheckConditionCountryDebug(lists("allowed_country"), "allow");
  // Here a match refuses: with "KR" in the list, a user from KR is turned away and one from US
  // passes.
  if (joEventPopupConditions.Has("restricted_country"))
    return CheckConditionCountryDebug(!lists("restricted_country"), "restrict");
  return CheckConditionCountryDebug(true, "null");
}

bool EventPopupConditionChecker::CheckConditionCountryDebug(bool state, const char* decidingList) const {
  return Verdict("CheckConditionCountry", state, "check done state : ", decidingList,
                 "\nuser country : ", eventPopupUserData.countryCode);
}

bool EventPopupConditionChecker::CheckConditionAppInstalled() const {
  // The wanted state means nothing without a scheme to ask about, so both keys are needed for the
  // check to count.
  if (!joEventPopupConditions.Has("installed") || !joEventPopupConditions.Has("check_scheme")) {
    Log::Debug(
        "[EventPopupDebug] :: CheckConditionAppInstalled ::\nnot contain installed or check_scheme \nstate : true");
    return true;
  }
  const std::string wanted = joEventPopupConditions["installed"].TextOr();
  const bool installed = EventPopupModule::stIsDetectAppInstalled;
  return Verdict("CheckConditionAppInstalled", wanted != (installed ? "not" : "intalled"), "install state", wanted,
                 "\napp sheme same? : ", installed);
}

}  // namespace TheTolvenzaCompany::UI::EventPopup
