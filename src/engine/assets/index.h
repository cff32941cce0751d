#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/bundle.h"
#include "engine/core/math.h"

namespace engine {

// A catalogue as read. For the engine alone.
struct Index {
  struct Entry {
    std::string type;
    std::shared_ptr<Bundle> bundle;
    Vec2 size;
    Vec2 pivot;
    Margins border;
    float length = 0;
    // Set when the asset is stored under another key.
    std::string storedAs;
  };

  // Throws unless the text is a sound catalogue.
  static Index Parse(const std::string& text);
  // The one in force.
  static Index& Current();
  // Puts the shipped catalogue, or the last update of it, in force.
  static void Open();

  // Both throw for an unknown key.
  const Entry& Find(const std::string& key) const;
  std::vector<std::shared_ptr<Bundle>> BundlesOf(const std::string& key) const;

  std::string version;
  // Tells one catalogue as read from the next.
  int generation = 0;
  std::map<std::string, std::shared_ptr<Bundle>> bundles;
  std::unordered_map<std::string, Entry> assets;
  // The bundles of the data assets by key, which a worker may read while another catalogue comes into force.
  using DataBundles = std::unordered_map<std::string, std::shared_ptr<Bundle>>;
  std::shared_ptr<const DataBundles> dataBundles;
};

}  // namespace engine
