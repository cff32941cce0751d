#pragma once

#include <map>
#include <set>
#include <string>

#include "plan/plan.h"
#include "sources/art.h"
#include "sources/notation.h"
#include "sources/placeholders.h"

namespace content {

// A bundle's sounds, in the order of its files.
struct SoundLists {
  Strings music, effects;  // keys
  Strings voices;          // names
};

// What the steps of planning share.
struct Workshop {
  Workshop(const fs::path& content, const fs::path& icons)
      : root(content),
        dictionary(SplitLines(ReadFile(content / "words"), (content / "words").string())),
        art(content, icons, dictionary),
        placeholders(dictionary) {}

  fs::path root;
  Dictionary dictionary;
  Art art;
  Placeholders placeholders;
  Presets presets;
  Plan plan;
  std::map<std::string, SoundLists> sounds;
  std::set<std::string> sentences;  // for the speech recogniser
  Json translations = Json::object();
};

// "<bundle>/<name>", but for a name that begins with "/" or "root/", which is a whole key.
inline std::string KeyOf(const std::string& bundle, const std::string& name) {
  return name.starts_with('/') || name.starts_with("root/") ? name.substr(name.find('/') + 1) : bundle + "/" + name;
}

}  // namespace content
