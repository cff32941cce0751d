#include "platform/device/system_store.h"

#include "engine/runtime/application.h"
#include "engine/storage/files.h"

namespace platform {

using engine::Files;
using engine::Json;

std::string SystemStore::PathOf(const std::string& file) {
  return engine::Application::PersistentDataPath() + "/system/" + file;
}

Json SystemStore::Read(const std::string& name) {
  const std::string path = PathOf(name + ".json");
  const auto text = Files::Read(path);
  if (!text) return {};
  const auto value = Json::TryParse(*text);
  if (!value) Files::SetAside(path);
  return value.value_or(Json());
}

bool SystemStore::Write(const std::string& name, const Json& value) {
  return Files::Write(PathOf(name + ".json"), value.Dump(2));
}

void SystemStore::Remove(const std::string& name) { Files::Remove(PathOf(name + ".json")); }

}  // namespace platform
