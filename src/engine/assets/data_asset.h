#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/json.h"

namespace engine {

// Base of the classes that are read from the catalogue's JSON. Each has a constructor from `const Json&`
// and is registered with `Assets::RegisterData` under the name that the JSON gives as its "type".
class DataAsset {
 public:
  virtual ~DataAsset() = default;

  // Empty for one that was not loaded by a key of its own.
  const std::string& AssetKey() const { return _assetKey; }

 private:
  friend class Assets;
  std::string _assetKey;
};

}  // namespace engine
