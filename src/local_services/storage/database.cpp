#include "local_services/storage/database.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace local_services {
namespace {

// How the connection works. A checkpoint comes every 128 pages, and the journal is then cut back to 512 KiB,
// so that a flood of small changes keeps it small and one long change does not leave it long.
constexpr auto Settings = R"sql(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA foreign_keys = ON;
  PRAGMA recursive_triggers = ON;
  PRAGMA wal_autocheckpoint = 128;
  PRAGMA journal_size_limit = 524288;
)sql";

// Each table of a database named `{schema}`: the services' file, or its last good copy.
constexpr auto Tables = R"sql(
  CREATE TABLE IF NOT EXISTS {schema}.accounts (
    id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS {schema}.sessions (
    refresh_digest TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts, expires INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS {schema}.access_tokens (
    digest TEXT PRIMARY KEY, session TEXT NOT NULL REFERENCES sessions ON DELETE CASCADE, expires INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS {schema}.profiles (
    id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts,
    name TEXT NOT NULL, age INTEGER NOT NULL, image_code TEXT NOT NULL, image_src TEXT NOT NULL,
    activity INTEGER NOT NULL DEFAULT 0, lesson INTEGER NOT NULL DEFAULT 1, coin INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS {schema}.event_log (id INTEGER PRIMARY KEY, report TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS {schema}.push_devices (
    app TEXT NOT NULL, device TEXT NOT NULL, record TEXT NOT NULL, PRIMARY KEY (app, device));
)sql";

// What the last good copy holds: the families' accounts, their sessions, their children and progress. What
// anyone may send without an account, the reports and push records, is left out, so that the copy stays small
// beside its database however far that is flooded; its tables are there, empty.
constexpr const char* Kept[] = {"accounts", "sessions", "access_tokens", "profiles"};

// The sizes of what anyone may send without an account, so that bounding it reads no record twice. They live
// beside the connection and are counted again at each opening; the file holds nothing of them. A replaced
// device counts as deleted because triggers recurse.
constexpr auto Sizes = R"sql(
  CREATE TEMP TABLE report_sizes (id INTEGER PRIMARY KEY, bytes INTEGER NOT NULL);
  INSERT INTO report_sizes SELECT id, length(CAST(report AS BLOB)) FROM main.event_log;
  CREATE TEMP TRIGGER report_added AFTER INSERT ON main.event_log BEGIN
    INSERT INTO report_sizes VALUES (NEW.id, length(CAST(NEW.report AS BLOB))); END;
  CREATE TEMP TRIGGER report_dropped AFTER DELETE ON main.event_log BEGIN
    DELETE FROM report_sizes WHERE id = OLD.id; END;
  CREATE TEMP TABLE device_sizes (id INTEGER PRIMARY KEY, bytes INTEGER NOT NULL);
  INSERT INTO device_sizes SELECT rowid, length(CAST(app || device || record AS BLOB)) FROM main.push_devices;
  CREATE TEMP TRIGGER device_added AFTER INSERT ON main.push_devices BEGIN
    INSERT INTO device_sizes VALUES (NEW.rowid, length(CAST(NEW.app || NEW.device || NEW.record AS BLOB))); END;
  CREATE TEMP TRIGGER device_dropped AFTER DELETE ON main.push_devices BEGIN
    DELETE FROM device_sizes WHERE id = OLD.rowid; END;
)sql";

std::string TablesOf(const std::string& schema) {
  std::string tables = Tables;
  constexpr std::string_view mark = "{schema}";
  for (auto at = tables.find(mark); at != std::string::npos; at = tables.find(mark, at + schema.size())) {
    tables.replace(at, mark.size(), schema);
  }
  return tables;
}

// The whole of what a connection runs at its opening.
std::string Schema() { return std::string(Settings) + "BEGIN;" + TablesOf("main") + Sizes + "COMMIT;"; }

void Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  } else {
    sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
  }
}

nlohmann::ordered_json ReadRow(sqlite3_stmt* statement) {
  nlohmann::ordered_json row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    auto& cell = row[sqlite3_column_name(statement, column)];
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
      cell = sqlite3_column_int64(statement, column);
    } else if (const auto* text = sqlite3_column_text(statement, column)) {
      // By its length, not up to its first NUL, so that a text comes back as whole as it went in.
      cell = std::string(reinterpret_cast<const char*>(text),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
  }
  return row;
}

bool IsDamage(int status) {
  const int primary = status & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsReadOnly(int status) {
  const int primary = status & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR;
}

// Why the file must not reach SQLite, which would take an empty file for a new database, and a copy of that
// for the last good state. Nothing when it reads to its end, or is not there.
std::optional<std::string> FaultOf(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 && errno == ENOENT) return std::nullopt;
  std::array<char, 1 << 16> buffer;
  ssize_t got = -1;
  std::int64_t length = 0;
  if (descriptor >= 0) {
    while ((got = read(descriptor, buffer.data(), buffer.size())) > 0) length += got;
  }
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  if (got < 0) return std::string("cannot be read (") + std::strerror(error) + ")";
  if (length == 0) return "is empty";
  return std::nullopt;
}

// A name that no earlier damaged copy has, even one from the same second.
std::string AsideName(const std::filesystem::path& file) {
  const std::string stem = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
  std::string name = stem;
  for (int copy = 2; std::filesystem::exists(name); ++copy) name = stem + "-" + std::to_string(copy);
  return name;
}

}  // namespace

Database::Database(std::filesystem::path file) : _file(std::move(file)) { RemoveCutCopy(); }

// A run that ends well leaves its state as the last good copy, for the next start to fall back on.
Database::~Database() {
  if (_connection && !_inMemory) KeepLastGood();
  sqlite3_close(_connection);
}

std::vector<nlohmann::ordered_json> Database::Query(const std::string& sql, const std::vector<Value>& values) {
  const std::lock_guard lock(_mutex);
  if (!_connection) Open();
  std::vector<nlohmann::ordered_json> rows;
  const int status = Run(sql, values, rows);
  if (IsDamage(status)) {
    const std::string reason = sqlite3_errmsg(_connection);
    SetAside();
    Open();
    throw Renewed(reason);
  }
  if (status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_connection));
  return rows;
}

int Database::Run(const std::string& sql, const std::vector<Value>& values, std::vector<nlohmann::ordered_json>& rows) {
  sqlite3_stmt* statement = nullptr;
  int status = sqlite3_prepare_v2(_connection, sql.c_str(), -1, &statement, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  if (status == SQLITE_OK) {
    for (int index = 0; const Value& value : values) Bind(statement, ++index, value);
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  }
  return status;
}

void Database::Open() {
  const auto fault = FaultOf(_file);
  int status = SQLITE_OK;
  if (fault && access(_file.parent_path().c_str(), W_OK) == 0) {
    spdlog::warn("[LocalServices] {} {}", _file.string(), *fault);
    SetAside();
    status = TryLastGood();
  } else if (!fault && !std::filesystem::exists(_file) && std::filesystem::exists(LastGood())) {
    spdlog::warn("[LocalServices] {} is missing", _file.string());
    status = TryLastGood();
  } else {
    status = fault ? SQLITE_READONLY : TryOpen();
    if (IsDamage(status)) {
      SetAside();
      status = TryLastGood();
    }
  }
  if (IsReadOnly(status)) status = OpenInMemory(fault.has_value());
  if (status != SQLITE_OK) throw std::runtime_error(_file.string() + ": " + sqlite3_errstr(status));
}

// The copy made at the last opening that read the whole file, so that a damaged file costs the family at most
// what changed since then. Only when the copy is no good either does a fresh file start.
int Database::TryLastGood() {
  std::error_code absent;
  if (!std::filesystem::copy_file(LastGood(), _file, absent)) return TryOpen();
  spdlog::warn("[LocalServices] The database goes on from its last good copy");
  const int status = TryOpen();
  if (!IsDamage(status)) return status;
  SetAside();
  std::filesystem::remove(LastGood(), absent);
  return TryOpen();
}

// A folder that cannot be written still serves this run: what it holds is read into memory, and nothing is kept.
// A file that cannot be read (`faulty`) gives way to its copy.
int Database::OpenInMemory(bool faulty) {
  spdlog::info("[LocalServices] {} cannot be written; the services keep their data in memory", _file.string());
  const std::filesystem::path source = faulty || !std::filesystem::exists(_file) ? LastGood() : _file;
  sqlite3* stored = nullptr;
  const std::string uri = "file:" + source.string() + "?immutable=1";
  const bool found =
      std::filesystem::exists(source) &&
      sqlite3_open_v2(uri.c_str(), &stored, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
  _inMemory = true;
  int status = sqlite3_open(":memory:", &_connection);
  if (status == SQLITE_OK && found) {
    sqlite3_backup* copy = sqlite3_backup_init(_connection, "main", stored, "main");
    if (copy) sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
  }
  sqlite3_close(stored);
  if (status == SQLITE_OK) status = sqlite3_exec(_connection, Schema().c_str(), nullptr, nullptr, nullptr);
  if (status != SQLITE_OK) sqlite3_close(std::exchange(_connection, nullptr));
  return status;
}

// The journal goes along, since the file's last changes may be in it alone: a checkpoint on closing would write
// them into the damaged file, and the fresh file would delete it.
void Database::SetAside() {
  if (_connection) sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(std::exchange(_connection, nullptr));
  const std::string aside = AsideName(_file);
  spdlog::warn("[LocalServices] The database is damaged; it is kept as {}", aside);
  std::filesystem::rename(_file, aside);
  std::error_code absent;
  std::filesystem::rename(_file.string() + "-wal", aside + "-wal", absent);
  std::filesystem::remove(_file.string() + "-shm", absent);
}

int Database::TryOpen() {
  int status = sqlite3_open(_file.c_str(), &_connection);
  // A file that an earlier version made may be readable by others.
  std::error_code absent;
  std::filesystem::permissions(_file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, absent);
  if (status == SQLITE_OK) status = sqlite3_busy_timeout(_connection, 2000);
  if (status == SQLITE_OK) status = sqlite3_exec(_connection, Schema().c_str(), nullptr, nullptr, nullptr);
  if (status == SQLITE_OK) status = KeepLastGood();
  if (status != SQLITE_OK) sqlite3_close(std::exchange(_connection, nullptr));
  return status;
}

// Only a file that reads whole, to its last page, is copied, so that no damaged or emptied state ever replaces
// the copy. The draft is made beside the old copy and replaces it once it is whole.
int Database::KeepLastGood() {
  std::vector<nlohmann::ordered_json> problems;
  int status = Run("PRAGMA main.quick_check", {}, problems);
  if (status == SQLITE_DONE && (problems.size() != 1 || problems[0].front() != "ok")) {
    spdlog::warn("[LocalServices] The database does not read whole: {}",
                 problems.empty() ? "no answer" : problems[0].front().dump());
    return SQLITE_CORRUPT;
  }
  if (status != SQLITE_DONE) return IsDamage(status) ? status : SQLITE_OK;

  const std::string draft = LastGood().string() + ".draft";
  RemoveCutCopy();
  std::string copying = "PRAGMA copy.journal_mode = OFF; BEGIN;" + TablesOf("copy");
  for (const std::string table : Kept) copying += "INSERT INTO copy." + table + " SELECT * FROM main." + table + ";";
  copying += "COMMIT;";
  std::vector<nlohmann::ordered_json> none;
  status = Run("ATTACH ? AS copy", {draft}, none);
  if (status == SQLITE_DONE) {
    status = sqlite3_exec(_connection, copying.c_str(), nullptr, nullptr, nullptr);
    if (status != SQLITE_OK) sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_exec(_connection, "DETACH copy", nullptr, nullptr, nullptr);
  }
  std::error_code absent;
  if (status == SQLITE_OK) {
    std::filesystem::permissions(draft, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 absent);
    std::filesystem::rename(draft, LastGood(), absent);
  } else {
    RemoveCutCopy();
  }
  return IsDamage(status) ? status : SQLITE_OK;
}

// What a copy that a kill or a failure cut short left behind.
void Database::RemoveCutCopy() const {
  std::error_code absent;
  for (const char* leftover : {".draft", ".draft-journal"})
    std::filesystem::remove(LastGood().string() + leftover, absent);
}

std::filesystem::path Database::LastGood() const { return _file.string() + ".last-good"; }

}  // namespace local_services
