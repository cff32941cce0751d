#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/task.h"

namespace engine {

// The list of assets, and the bundles that hold them: see docs/catalogue.md. The shipped catalogue, or
// the last update of it, is in force from the engine's start.
class Catalogue final {
 public:
  // Takes the address under which "catalog.json" and the remote bundles are served. Until then, it is
  // the setting "bundle_root".
  static Task<> Initialize(std::string remoteRoot);
  // The names of the catalogues that have an update, or nothing when the check failed.
  static Task<std::optional<std::vector<std::string>>> CheckForUpdates();
  // Takes over the remote catalogue. The task fails, and nothing changes, if that cannot be had or read.
  static Task<> Update();

  // Bytes still to download for the key. The task fails for an unknown key.
  static Task<int64_t> DownloadSize(std::string key);
  // Brings the key's bundles into the cache, reporting progress from 0 to 1. A cut or altered download
  // fails the task and leaves the cache as it was.
  static Task<> Download(std::string key, std::function<void(float)> onProgress = {});
  // Removes the key's bundles from the cache; an unknown key is ignored.
  static void ClearCache(const std::string& key);
};

}  // namespace engine
