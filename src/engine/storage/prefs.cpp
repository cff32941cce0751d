#include "engine/storage/prefs.h"

#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct PrefStore {
  std::string path;
  Json values = Json::Object();
  bool changed = false;
  // Whether the values may become the last good copy: they were read whole, or the family has changed them since.
  bool trusted = false;
  double retryAt = 0;
  // Keys whose stored value of another type has been reported this run.
  std::set<std::string> reported;

  // A second copy of what was last written, for the day the file itself is damaged.
  std::string LastGood() const { return path + ".last-good"; }

  void Set(const std::string& key, Json value) {
    if (values[key] == value) return;
    values.Set(key, std::move(value));
    changed = trusted = true;
  }

  const Json& Get(const std::string& key, bool (Json::*fits)() const, const char* expected) {
    const Json& value = values[key];
    if (!value.IsNull() && !(value.*fits)() && reported.insert(key).second)
      Log::Warning(path, ": \"", key, "\" holds ", value.Dump(), ", not ", expected, "; it reads as absent");
    return value;
  }
} prefs;

// The stored object, or nothing, with a line saying what is wrong with it.
std::optional<Json> ReadObject(const std::string& path) {
  const auto text = Files::Read(path);
  if (!text) return std::nullopt;
  try {
    Json stored = Json::Parse(*text);
    if (stored.IsObject()) return stored;
    Log::Warning(path, " holds no object of preferences");
  } catch (const JsonError& failure) {
    Log::Warning(path, " cannot be read: ", failure.what());
  }
  return std::nullopt;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) {
  return prefs.Get(key, &Json::IsInteger, "a whole number").IntOr(fallback);
}
float Prefs::GetFloat(const std::string& key, float fallback) {
  const Json& value = prefs.Get(key, &Json::IsNumber, "a number");
  return value.IsInteger() ? fallback : value.FloatOr(fallback);
}
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  return prefs.Get(key, &Json::IsText, "a text").TextOr(fallback);
}
std::optional<double> Prefs::GetNumber(const std::string& key) {
  const Json& value = prefs.Get(key, &Json::IsNumber, "a number");
  if (!value.IsNumber()) return std::nullopt;
  return value.Double();
}
void Prefs::SetInt(const std::string& key, int value) { prefs.Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { prefs.Set(key, double{value}); }
void Prefs::SetString(const std::string& key, const std::string& value) { prefs.Set(key, value); }
bool Prefs::HasKey(const std::string& key) { return prefs.values.Has(key); }

void Prefs::DeleteKey(const std::string& key) {
  if (!HasKey(key)) return;
  prefs.changed = prefs.trusted = true;
  prefs.values.Remove(key);
}

void Prefs::Save() {
  if (!prefs.changed) return;
  const std::string text = prefs.values.Dump(2) + "\n";
  prefs.changed = !Files::Write(prefs.path, text);
  if (!prefs.changed && prefs.trusted) Files::Write(prefs.LastGood(), text);
  // A full disk is tried again now and then, not every frame.
  constexpr double kRetrySeconds = 10;
  if (prefs.changed) prefs.retryAt = Time::UnscaledNow() + kRetrySeconds;
}

void Prefs::EndFrame() {
  if (Time::UnscaledNow() >= prefs.retryAt) Save();
}

void Prefs::Open(const std::string& path) {
  prefs = {.path = path};
  const bool found = Files::Exists(path);
  if (found) {
    if (auto stored = ReadObject(path)) {
      prefs.values = std::move(*stored);
      prefs.trusted = true;
      return;
    }
    Files::SetAside(path);
  }
  // A missing file may be a write that never finished after its damaged file was set aside: the copy still holds
  // what was there.
  if (Files::Exists(prefs.LastGood())) {
    if (auto lastGood = ReadObject(prefs.LastGood())) {
      Log::Warning(path, found ? "" : " is missing, and", " goes on from its last good copy");
      prefs.values = std::move(*lastGood);
      prefs.trusted = true;
    } else {
      Files::SetAside(prefs.LastGood());
    }
  }
  if (!found && !prefs.trusted) return;
  // The file is whole again from the first frame on, whatever happens next.
  prefs.changed = true;
  Save();
}

}  // namespace engine
