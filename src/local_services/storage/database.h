#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace local_services {

// The services' SQLite file. It is opened by the first query, so that starting the app does not wait for it.
class Database final {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  explicit Database(std::filesystem::path file) : _file(std::move(file)) {}
  ~Database();

  // Runs one statement with `values` in place of its question marks. Each row is an object keyed by column.
  std::vector<nlohmann::ordered_json> Query(const std::string& sql, const std::vector<Value>& values = {});

 private:
  void Open();
  int TryOpen();

  const std::filesystem::path _file;
  std::mutex _mutex;
  sqlite3* _connection = nullptr;
};

}  // namespace local_services
