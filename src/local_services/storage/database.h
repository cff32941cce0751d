#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace local_services {

// The services' SQLite file. It is opened by the first query, so that starting the app does not wait for it.
// A file that is empty or cannot be read, or that SQLite finds damaged at the opening or in any later query,
// is set aside with its journal, and the copy made at the last opening that read the whole file takes its
// place; so does a file that is missing beside its copy. Only when the copy is damaged too does a fresh file
// start. In a folder that cannot be written the services work on a copy in memory.
class Database final {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  // Thrown by a query that found the file damaged, once the fresh one is open. What was read before came from
  // the old file, so the work that read it should start over.
  struct Renewed final : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Removes what a copy that a kill cut short left behind.
  explicit Database(std::filesystem::path file);
  ~Database();

  // Runs one statement with `values` in place of its question marks. Each row is an object keyed by column.
  std::vector<nlohmann::ordered_json> Query(const std::string& sql, const std::vector<Value>& values = {});

 private:
  void Open();
  int TryOpen();
  int TryLastGood();
  int OpenInMemory(bool faulty);
  int KeepLastGood();
  void RemoveCutCopy() const;
  std::filesystem::path LastGood() const;
  int Run(const std::string& sql, const std::vector<Value>& values, std::vector<nlohmann::ordered_json>& rows);
  void SetAside();

  const std::filesystem::path _file;
  std::mutex _mutex;
  sqlite3* _connection = nullptr;
  bool _inMemory = false;
};

}  // namespace local_services
