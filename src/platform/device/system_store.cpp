/*
 * Keeps each named JSON value in a file of its own under "system" in the persistent data path.
 * While the data folder can be written, calls go straight to the files; otherwise writes and
 * removals go to a map in memory, which reads consult before the files. The map lasts only as long
 * as the process, and its mutex guards it against concurrent callers.
 */
#include "platform/device/system_store.h"

#include <map>
#include <mutex>
#include <optional>

#include "engine/runtime/application.h"
#include "engine/storage/files.h"

namespace platform {

using engine::Files;
using engine::Json;

namespace {

// Where a data folder that cannot be written keeps what the run stores: a phone's own store still works then.
struct Unsaved {
  std::mutex mutex;
  std::map<std::string, std::optional<Json>> values;
};

Unsaved& InMemory() {
  static Unsaved unsaved;
  return unsaved;
}

}  // namespace

std::string SystemStore::PathOf(const std::string& file) {
  return engine::Application::PersistentDataPath() + "/system/" + file;
}

Json SystemStore::Read(const std::string& name) {
  if (!Files::CanWrite()) {
    auto& [mutex, values] = InMemory();
    const std::scoped_lock lock(mutex);
    // An entry without a value marks a removal, and gives null here instead of letting an older
    // file show through.
    if (const auto kept = values.find(name); kept != values.end()) return kept->second.value_or(Json());
  }
  const std::string path = PathOf(name + ".json");
  const auto text = Files::Read(path);
  if (!text) return {};
  const auto value = Json::TryParse(*text);
  if (!value) Files::SetAside(path);
  return value.value_or(Json());
}

bool SystemStore::Write(const std::string& name, const Json& value) {
  if (Files::CanWrite()) return Files::Write(PathOf(name + ".json"), value.Dump(2));
  auto& [mutex, values] = InMemory();
  const std::scoped_lock lock(mutex);
  values[name] = value;
  return true;
}

void SystemStore::Remove(const std::string& name) {
  if (Files::CanWrite()) return Files::Remove(PathOf(name + ".json"));
  auto& [mutex, values] = InMemory();
  const std::scoped_lock lock(mutex);
  values[name] = std::nullopt;
}

}  // namespace platform
