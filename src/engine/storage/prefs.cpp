#include "engine/storage/prefs.h"

#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct PrefStore {
  std::string path;
  Json values = Json::Object();
  bool changed = false;
  double retryAt = 0;

  void Set(const std::string& key, Json value) {
    if (values[key] == value) return;
    values.Set(key, std::move(value));
    changed = true;
  }
} prefs;

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return prefs.values[key].IntOr(fallback); }
float Prefs::GetFloat(const std::string& key, float fallback) {
  return prefs.values[key].IsInteger() ? fallback : prefs.values[key].FloatOr(fallback);
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  return prefs.values[key].TextOr(fallback);
}
void Prefs::SetInt(const std::string& key, int value) { prefs.Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { prefs.Set(key, double{value}); }
void Prefs::SetString(const std::string& key, const std::string& value) { prefs.Set(key, value); }
bool Prefs::HasKey(const std::string& key) { return prefs.values.Has(key); }

void Prefs::DeleteKey(const std::string& key) {
  prefs.changed |= HasKey(key);
  prefs.values.Remove(key);
}

void Prefs::Save() {
  if (!prefs.changed) return;
  prefs.changed = !Files::Write(prefs.path, prefs.values.Dump(2) + "\n");
  // A full disk is tried again now and then, not every frame.
  constexpr double kRetrySeconds = 10;
  if (prefs.changed) prefs.retryAt = Time::UnscaledNow() + kRetrySeconds;
}

void Prefs::EndFrame() {
  if (Time::UnscaledNow() >= prefs.retryAt) Save();
}

void Prefs::Open(const std::string& path) {
  prefs = {.path = path};
  if (!Files::Exists(path)) return;
  const auto stored = Json::TryParse(Files::Read(path).value_or(""));
  if (stored && stored->IsObject()) {
    prefs.values = *stored;
  } else {
    Files::SetAside(path);
  }
}

}  // namespace engine
