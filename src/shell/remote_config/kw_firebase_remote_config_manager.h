#pragma once

#include <string>

#include "engine/routines/task.h"

// Values that the operator can change without a release.
class KWFirebaseRemoteConfigManager final {
 public:
  static engine::Task<> SetDefaultConfig();
  static engine::Task<> FetchDataAsync();

  // 0, empty and false for a key that has no such value.
  static int64_t GetIntValue(const std::string& key);
  static std::string GetStringValue(const std::string& key);
  static bool GetBooleanValue(const std::string& key);
};
