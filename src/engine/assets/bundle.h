#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/json.h"

struct zip;

namespace engine {

// A zip of assets, shipped or in the cache. May be used from any thread. For the engine alone.
class Bundle final {
 public:
  // Throws unless the entry is sound and its file's name is a plain one.
  Bundle(std::string name, const Json& entry, const std::string& shippedFolder, const std::string& cacheFolder);
  ~Bundle();

  // Whether it is on the device. A cached file is checked against the hash, once, and removed if it differs.
  bool Available();
  // Whether it has been found on the device already; never waits for the disk.
  bool KnownAvailable();
  // Puts downloaded bytes into the cache; throws, and changes nothing, unless they are the right ones.
  void Store(const std::string& bytes);
  void Evict();
  // Entries are read straight from the zip, so their names never become paths.
  std::string Read(const std::string& key);

  const std::string name;
  const std::string file;
  const int64_t size;
  const std::vector<std::string> needs;

 private:
  void KeepInMemory(const std::string& bytes);

  const std::string _hash;
  std::string _path;
  std::string _inMemory;
  bool _shipped;
  std::recursive_mutex _mutex;
  zip* _zip = nullptr;
};

}  // namespace engine
