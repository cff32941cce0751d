#pragma once

#include <string>

#include "engine/core/json.h"

namespace platform {

// What a phone would keep on the app's behalf: JSON files in the data folder that only the user can read.
class SystemStore final {
 public:
  static std::string PathOf(const std::string& file);
  // Null when there is none. A damaged one is set aside.
  static engine::Json Read(const std::string& name);
  static bool Write(const std::string& name, const engine::Json& value);
  static void Remove(const std::string& name);
};

}  // namespace platform
