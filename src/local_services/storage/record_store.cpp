#include "local_services/storage/record_store.h"

namespace local_services {
namespace {

// Deletes from `table` every row older than the oldest of the newest that fit, counted on the sizes that the
// database keeps beside the connection. The newest row stays, whatever its size.
std::string DropOldest(const std::string& table, const std::string& key, const std::string& sizes) {
  return "DELETE FROM " + table + " WHERE " + key +
         " <= (SELECT id FROM (SELECT id, row_number() OVER newest AS kept, " +
         "sum(bytes) OVER newest AS total FROM " + sizes + " WINDOW newest AS (ORDER BY id DESC)) " +
         "WHERE kept > 1 AND (kept > ? OR total > ?) ORDER BY id DESC LIMIT 1)";
}

}  // namespace

void RecordStore::AddReport(const std::string& report) {
  _database.Query("INSERT INTO event_log (report) VALUES (?)", {report});
  _database.Query(DropOldest("event_log", "id", "report_sizes"), {_reports.count, _reports.bytes});
}

void RecordStore::RegisterDevice(const std::string& app, const std::string& device, const std::string& record) {
  _database.Query("REPLACE INTO push_devices VALUES (?, ?, ?)", {app, device, record});
  _database.Query(DropOldest("push_devices", "rowid", "device_sizes"), {_devices.count, _devices.bytes});
}

}  // namespace local_services
