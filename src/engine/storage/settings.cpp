/*
 * Holds the settings as one JSON object in memory: Load merges a file into it, and the other calls
 * read or change it by key.
 */
#include "engine/storage/settings.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace engine {
namespace {

Json& SettingValues() {
  static Json values = Json::Object();
  return values;
}

}  // namespace

void Settings::Load(const std::string& path) {
  std::error_code error;
  // With an error code the check does not throw, so a folder or a missing file ends in the
  // exception below.
  const auto text = std::filesystem::is_regular_file(path, error) ? Files::Read(path) : std::nullopt;
  if (!text) throw std::runtime_error("cannot read the settings file " + path);
  const auto values = Json::TryParse(*text);
  if (!values || !values->IsObject()) throw std::runtime_error("the settings file " + path + " is not a JSON object");
  // Reached only once the whole file has parsed, so a bad file changes nothing; keys that the file
  // lacks keep their values.
  for (const auto& [key, value] : values->Members()) Set(key, value);
}

const Json& Settings::Get(const std::string& key) { return SettingValues()[key]; }
std::string Settings::Text(const std::string& key, const std::string& fallback) { return Get(key).TextOr(fallback); }
void Settings::Set(const std::string& key, Json value) { SettingValues().Set(key, std::move(value)); }
void Settings::Clear() { SettingValues() = Json::Object(); }

void Settings::SetDefault(const std::string& key, Json value) {
  if (!SettingValues().Has(key)) Set(key, std::move(value));
}

}  // namespace engine
