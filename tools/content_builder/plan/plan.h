#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "output/cache.h"
#include "support/product.h"
#include "support/text.h"

namespace content {

// The shipped bundle of the lessons and the texts. Data is read before anything is downloaded, so the data of every
// remote bundle goes here too.
inline constexpr char kLessonsBundle[] = "lessons";

// Something costly to make. The same recipe always gives the same product, which is therefore cached.
struct Job {
  std::string label;
  std::function<Product(const Cache&)> make;
  int round = 0;  // a job may read the products of earlier rounds
};

// Where an asset is declared and where it goes.
struct Origin {
  std::string bundle;
  std::string place;
};

struct Asset {
  Origin origin;
  std::string type;
  std::string job;  // for sprites, audio and video
  Json data;
  Strings pieceJobs;  // of a sheet, whose data learns from them where its pieces lie
};

struct Bundle {
  bool shipped = true;
  Strings needs;
};

// All that the sources ask for, before any of it is made.
class Plan final {
 public:
  // Answers the job's id, a hash of `recipe`, which must hold everything that the product depends on.
  std::string AddJob(const std::string& recipe, Job job);
  void Add(const std::string& key, Asset asset);
  void AddData(const std::string& key, const Origin& origin, Json data);
  void AddServerFile(const std::string& path, const std::string& job);
  const Asset& Find(const std::string& key) const;

  // Notes that something in `origin` needs the asset.
  void Require(const std::string& key, const Origin& origin) { _required.emplace_back(key, origin); }
  // Refuses an asset that is required but missing, or in a bundle that would not be on the device.
  void Check() const;

  std::map<std::string, Job> jobs;
  std::map<std::string, Bundle> bundles;
  std::map<std::string, Asset> assets;
  std::map<std::string, std::string> serverFiles;  // path to job

 private:
  std::vector<std::pair<std::string, Origin>> _required;
};

}  // namespace content
