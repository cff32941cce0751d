#pragma once

#include <string>

#include "engine/core/json.h"

namespace engine {

// The values of this installation, such as server roots: one JSON object, read once at start.
class Settings final {
 public:
  // Throws, naming the file, unless it holds a JSON object.
  static void Load(const std::string& path);
  // Null when the key has no value.
  static const Json& Get(const std::string& key);
  static std::string Text(const std::string& key, const std::string& fallback = {});
  static void Set(const std::string& key, Json value);
  // Leaves a value from the file in place.
  static void SetDefault(const std::string& key, Json value);
  static void Clear();
};

}  // namespace engine
