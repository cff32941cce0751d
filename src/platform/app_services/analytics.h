#pragma once

#include <string>

#include "engine/core/json.h"

namespace platform {

// Events, screen views and crash reports, one JSON object a line in system/analytics.jsonl. A full file
// replaces analytics.jsonl.old, so the two never grow beyond twice `kLargestFile`.
class Analytics final {
 public:
  static constexpr auto kScreenViewEvent = "screen_view";
  static constexpr auto kScreenNameParameter = "screen_name";
  static constexpr size_t kLargestFile = 256 * 1024;

  static void SetCollectionEnabled(bool enabled);
  // `parameters` is an object of integers, doubles and texts, or null.
  static void LogEvent(const std::string& name, const engine::Json& parameters = {});
  // From here on, every failure that reaches the frame loop is recorded as the event "crash".
  static void ReportUncaughtExceptionsAsFatal();
};

}  // namespace platform
