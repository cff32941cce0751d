#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "local_services/storage/database.h"

namespace local_services {

// What anyone on the machine may send without an account: the event log's reports and the push devices'
// records. Each kind keeps only its newest records within a count and a number of bytes, so that nobody can
// fill the disk, and a newcomer, such as the app sending its failed records again, is always kept.
class RecordStore final {
 public:
  struct Bounds {
    std::int64_t count;
    std::int64_t bytes;
  };
  // With the longest report and device record on top, and the journal, the file stays below 48 MiB.
  static constexpr Bounds ReportBounds{.count = 1000, .bytes = 16 * 1024 * 1024};
  static constexpr Bounds DeviceBounds{.count = 10'000, .bytes = 4 * 1024 * 1024};

  explicit RecordStore(Database& database, Bounds reports = ReportBounds, Bounds devices = DeviceBounds)
      : _database(database), _reports(reports), _devices(devices) {}

  void AddReport(const std::string& report);
  // A device that registers again replaces its record, which then counts as the newest.
  void RegisterDevice(const std::string& app, const std::string& device, const std::string& record);

 private:
  void DropOldest(const std::string& table, const std::string& key, const std::string& sizes, Bounds bounds);

  // Adding and dropping go together, so that two adds at once never drop more than they must.
  std::mutex _mutex;
  Database& _database;
  const Bounds _reports;
  const Bounds _devices;
};

}  // namespace local_services
