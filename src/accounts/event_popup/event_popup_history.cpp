/*
 * Reads and writes the small file that remembers when an event may return and how many showings
 * remain. Two static maps are kept apart: one mirrors the file as last read, the other gathers the
 * records to write. Saving writes only the second map and leaves the first as it was, so new
 * records become visible to lookups only after another read.
 */
#include "accounts/event_popup/event_popup_history.h"

#include "accounts/event_popup/event_popup_info.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"

namespace TheTolvenzaCompany::UI::EventPopup {

using engine::Json;

namespace {

std::string HistoryPath() { return engine::Application::PersistentDataPath() + "/my_app_data/event_history.json"; }

}  // namespace

bool EventPopupHistoryFileManager::ReadEventHistoryFile() {
  const auto text = engine::Files::Read(HistoryPath());
  if (!text) return false;
  try {
    const Json file = Json::Parse(*text);
    if (!file["event_history"].IsArray()) throw engine::JsonError("\"event_history\" is not a list");
    // Filled aside and moved into place only at the end, so a failure halfway never leaves a
    // partial history.
    Histories histories;
    for (const Json& entry : file["event_history"].Items()) {
      // An entry without an id condemns the whole file, since nothing could be looked up. One with
      // an id but other bad values is kept empty, and only a lookup of that event fails.
      const std::string id = EventPopupInfo::TextOf(entry, "event_id");
      if (!histories.emplace(id, ConvertingHistoryFromJObject(entry)).second)
        throw engine::JsonError(id + " is there twice");
    }
    _diReadHistory = std::move(histories);
    return true;
  } catch (const engine::JsonError&) {
    SetAside();
    throw;
  }
}

// Left in place, a damaged file would end the scan of every later run too.
void EventPopupHistoryFileManager::SetAside() {
  engine::Files::SetAside(HistoryPath());
  _diReadHistory.reset();
}

const EventPopupHistoryFileManager::Histories& EventPopupHistoryFileManager::diReadHistory() {
  // Without a file the map becomes empty rather than unset, so the disk is not asked again at
  // every lookup.
  if (!_diReadHistory && !ReadEventHistoryFile()) _diReadHistory.emplace();
  return *_diReadHistory;
}

const EventPopupHistory* EventPopupHistoryFileManager::Find(const std::string& eventId) {
  const auto found = diReadHistory().find(eventId);
  if (found == diReadHistory().end()) return nullptr;
  if (!found->second) {
    SetAside();
    throw engine::JsonError("the history of " + eventId + " is damaged");
  }
  // The pointer leads into the map last read, so it dies with the next read or when the file is
  // set aside.
  return &*found->second;
}

std::optional<EventPopupHistory> EventPopupHistoryFileManager::ConvertingHistoryFromJObject(const Json& entry) {
  try {
    return EventPopupHistory(EventPopupInfo::TextOf(entry, "event_id"), EventPopupInfo::TextOf(entry, "next_time"),
                             entry["expose_value"].Int());
  } catch (const engine::JsonError& failure) {
    engine::Log::Warning("Make event history exception : ", failure.what());
    return {};
  }
}

bool EventPopupHistoryFileManager::CreateSaveHistoryList(const std::vector<EventPopupHistory>& histories) {
  // Records pile up over the run, and a later one with the same id wins: counts of 3 and then 2
  // for one event leave 2.
  for (const EventPopupHistory& history : histories) _diSaveHistory.insert_or_assign(history.GetEventID(), history);
  return true;
}

bool EventPopupHistoryFileManager::SaveEventHistoryFile() {
  Json entries = Json::Array();
  for (const auto& [id, history] : _diSaveHistory) {
    entries.Add(Json::Object({{"event_id", id},
                              {"next_time", history.GetEventNextTime()},
                              {"expose_value", history.GetEventExposeValue()}}));
  }
  // Replaces the whole file, so a record that was read but not handed to CreateSaveHistoryList is
  // gone afterwards.
  return engine::Files::Write(HistoryPath(), Json::Object({{"event_history", entries}}).Dump(2));
}

}  // namespace TheTolvenzaCompany::UI::EventPopup
