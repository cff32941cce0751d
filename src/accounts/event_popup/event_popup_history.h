#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace TheTolvenzaCompany::UI::EventPopup {

// When an event may show again, and how often still.
class EventPopupHistory final {
 public:
  EventPopupHistory(std::string eventId, std::string nextTime, int exposeValue)
      : eventId(std::move(eventId)), nextTime(std::move(nextTime)), exposeValue(exposeValue) {}

  const std::string& GetEventID() const { return eventId; }
  const std::string& GetEventNextTime() const { return nextTime; }
  int GetEventExposeValue() const { return exposeValue; }

 private:
  std::string eventId;
  std::string nextTime;
  int exposeValue;
};

// Keeps the histories in "event_history.json".
class EventPopupHistoryFileManager final {
 public:
  // An entry that could not be understood is there without a record.
  using Histories = std::map<std::string, std::optional<EventPopupHistory>>;

  // False when there is no file. A damaged one is set aside, and the call throws.
  static bool ReadEventHistoryFile();
  static const Histories& diReadHistory();
  // Null when the event has no entry. When its entry could not be understood, the file is set aside and
  // the call throws.
  static const EventPopupHistory* Find(const std::string& eventId);
  static std::optional<EventPopupHistory> ConvertingHistoryFromJObject(const engine::Json& entry);

  static bool CreateSaveHistoryList(const std::vector<EventPopupHistory>& histories);
  static bool SaveEventHistoryFile();

 private:
  static void SetAside();

  static inline std::map<std::string, EventPopupHistory> _diSaveHistory;
  static inline std::optional<Histories> _diReadHistory;
};

}  // namespace TheTolvenzaCompany::UI::EventPopup
