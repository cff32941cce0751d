#pragma once

#include "plan/workshop.h"

namespace content {

// A folder of content/bundles or content/activities.
class BundleFolder final {
 public:
  BundleFolder(Workshop& shop, fs::path folder, bool isActivity);

  void PlanMedia();
  // These may name the sounds of any bundle, so they come after every bundle's media.
  void PlanVideosAndTables();

 private:
  void ForEachFile(const std::function<void(const fs::path&, const std::string& key)>& plan) const;
  void PlanFile(const fs::path& file, const std::string& key);
  void PlanListedAssets();

  Workshop& _shop;
  fs::path _folder;
  std::string _name;
  Origin _settingsOrigin;
  Json _settings = Json::object();
};

}  // namespace content
