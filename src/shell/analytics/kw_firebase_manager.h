#pragma once

#include <string>

#include "engine/core/json.h"
#include "shell/analytics/firebase_event.h"

// The app's one gate to analytics.
class KWFirebaseManager final {
 public:
  static void InitRuntime();
  // `diParms` is an object, or null for an event without parameters.
  static void SendEventLog(const std::string& eventKey, const engine::Json& diParms = {});
  static void SetScreenView(const std::string& screenName);
};
