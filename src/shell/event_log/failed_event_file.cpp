/*
 * Keeps the records that could not be sent in a JSON file. Each change reads the whole file, edits
 * the list and writes it back, so two changes must not overlap, or one would lose the other's
 * records.
 */
#include "shell/event_log/failed_event_file.h"

#include "engine/storage/files.h"
#include "shell/patcher/kw_patcher_local_file_manager.h"

namespace Kestrowind::Util {

using engine::Files;
using engine::Json;

std::string FailedEventFile::DefaultPath() {
  return Patcher::KWPatcherLocalFileManager::localFolderPath() + "/send_failed_event.json";
}

std::vector<KWEventLog> FailedEventFile::Read() const {
  const std::string text = Files::Read(_path).value_or("");
  if (text.empty()) return {};
  const Json file = Json::TryParse(text).value_or(Json());
  if (!file["failed_event"].IsArray()) Files::SetAside(_path);

  std::vector<KWEventLog> records;
  for (const Json& record : file["failed_event"].Items()) {
    // The constructor stamps the current time, so the stored time is put back over it.
    records.emplace_back(record["name"].TextOr(), record["data"]).time = record["time"].TextOr();
  }
  return records;
}

void FailedEventFile::Prepend(std::vector<KWEventLog> records) const {
  std::ranges::move(Read(), std::back_inserter(records));
  Write(records);
}

// Newer failures stand in front: a sender that read A and B removes just these two from C, A, B,
// and C stays. A count beyond the list's size empties it.
void FailedEventFile::RemoveLast(size_t count) const {
  auto records = Read();
  records.erase(records.end() - std::min(count, records.size()), records.end());
  Write(records);
}

void FailedEventFile::Write(const std::vector<KWEventLog>& records) const {
  if (records.empty()) return Files::Remove(_path);
  Json list;
  for (const auto& [name, time, data] : records)
    list.Add(Json::Object({{"name", name}, {"time", time}, {"data", data}}));
  Files::Write(_path, Json::Object({{"failed_event", list}}).Dump(2));
}

}  // namespace Kestrowind::Util
