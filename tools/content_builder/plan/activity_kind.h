#pragma once

#include "plan/workshop.h"
#include "sources/course.h"

namespace content {

// The activity.json of one folder of content/activities.
class ActivityKind final {
 public:
  ActivityKind(Workshop& shop, const fs::path& folder);

  const std::string& Place() const { return _place; }
  const Json& Settings() const { return _settings; }

  void ExpectSuits(const Subject& subject, bool onPath) const;
  // The data asset of one activity of this kind. `values` are its subject's, with "variant", "lesson" and "seq".
  Json MakeData(const std::string& key, const Json& values) const;
  void PlanThumbnail(const std::string& key, const Json& values) const;

 private:
  Json SettingsFor(const Json& values) const;
  Placeholders PlaceholdersFor(const Json& settings, const Json& values) const;

  Workshop& _shop;
  fs::path _folder;
  std::string _place;
  Json _settings;
};

}  // namespace content
