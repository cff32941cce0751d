/*
 * Appends events and logged faults to a journal file, one JSON object a line. The static methods
 * share one resident Journal; LogEvent and the fault listener both end in Append, where a mutex
 * keeps size check, renaming and writing together. Faults are recorded only after
 * ReportUncaughtExceptionsAsFatal has been called.
 */
#include "platform/app_services/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/device/resident.h"
#include "platform/device/system_store.h"

namespace platform {

using namespace engine;

namespace {

class Journal final : public Component {
 public:
  static Journal& Get() { return Resident<Journal>("Analytics"); }

  ~Journal() override {
    // The listener holds a pointer to this object and must not outlive it.
    if (_faultListener) Log::RemoveListener(*_faultListener);
  }

  // Faults are logged on any thread.
  void Append(const std::string& name, const Json& parameters) {
    Json record = Json::Object({{"time", std::chrono::system_clock::to_time_t(Time::Calendar())}, {"event", name}});
    if (!parameters.IsNull()) record.Set("parameters", parameters);
    const std::string line = record.Dump() + '\n';

    const std::lock_guard lock(_mutex);
    // With an error code these calls do not throw. If the folder cannot be made, the open below
    // fails and the record is dropped.
    std::error_code absent;
    const auto size = std::filesystem::file_size(_path, absent);
    if (absent) {
      std::filesystem::create_directories(_path.parent_path(), absent);
    } else if (size + line.size() > Analytics::kLargestFile) {
      // The rename replaces an older ".old" file, and the open below starts a new journal. With
      // 262,100 bytes present, a line of 100 would pass the limit of 262,144 and so goes into the
      // new file.
      std::filesystem::rename(_path, _path.string() + ".old", absent);
    }
    // The journal is the family's: only its user may read it, also when an earlier version made it.
    const int file = open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    fchmod(file, S_IRUSR | S_IWUSR);
    [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    close(file);
  }

  void RecordFaults() {
    // A second listener would record every fault twice.
    if (_faultListener) return;
    _faultListener = Log::AddListener([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::Fault) Append("crash", Json::Object({{"message", line}, {"fatal", true}}));
    });
  }

  // Read by LogEvent alone; the fault listener calls Append directly.
  bool collecting = true;

 private:
  const std::filesystem::path _path = SystemStore::PathOf("analytics.jsonl");
  std::mutex _mutex;
  std::optional<int> _faultListener;
};

}  // namespace

void Analytics::SetCollectionEnabled(bool enabled) { Journal::Get().collecting = enabled; }

void Analytics::LogEvent(const std::string& name, const Json& parameters) {
  if (auto& journal = Journal::Get(); journal.collecting) journal.Append(name, parameters);
}

void Analytics::ReportUncaughtExceptionsAsFatal() { Journal::Get().RecordFaults(); }

}  // namespace platform
