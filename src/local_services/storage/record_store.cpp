#include "local_services/storage/record_store.h"

namespace local_services {

void RecordStore::AddReport(const std::string& report) {
  const std::lock_guard lock(_mutex);
  _database.Query("INSERT INTO event_log (report) VALUES (?)", {report});
  DropOldest("event_log", "id", "report_sizes", _reports);
}

void RecordStore::RegisterDevice(const std::string& app, const std::string& device, const std::string& record) {
  const std::lock_guard lock(_mutex);
  _database.Query("REPLACE INTO push_devices VALUES (?, ?, ?)", {app, device, record});
  DropOldest("push_devices", "rowid", "device_sizes", _devices);
}

// Counts on the sizes that the database keeps beside the connection, so that no record is read again. The
// newest row stays, whatever its size.
void RecordStore::DropOldest(const std::string& table, const std::string& key, const std::string& sizes,
                             Bounds bounds) {
  for (;;) {
    const auto kept = _database.Query("SELECT count(*) AS count, coalesce(sum(bytes), 0) AS bytes FROM " + sizes)[0];
    const std::int64_t count = kept["count"];
    const std::int64_t bytes = kept["bytes"];
    if (count <= 1 || (count <= bounds.count && bytes <= bounds.bytes)) return;
    _database.Query("DELETE FROM " + table + " WHERE " + key + " = (SELECT min(id) FROM " + sizes + ")");
  }
}

}  // namespace local_services
