#pragma once

#include <string>

#include "engine/core/event.h"

namespace _1_Activity::Framework::Common {

// The interstitial between two screens.
class AdBreak final {
 public:
  // Counts one more occasion for an ad, and answers whether one is due.
  static bool CountOccasion();
  // Runs `next` after an ad if one is due and ready, logging `logLine` first if there is one; otherwise at once.
  static void Before(engine::Action next, bool due, std::string logLine = {});
};

}  // namespace _1_Activity::Framework::Common
