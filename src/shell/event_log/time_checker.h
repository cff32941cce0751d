#pragma once

#include "engine/objects/component.h"

namespace Kestrowind::Util {

// Measures how long a run was in the foreground, and reports that at the start of the next run.
class TimeChecker final : public engine::Component {
 public:
  static engine::Ref<TimeChecker> Instance();
  void SendPreviousLog();

 private:
  static constexpr auto timeKey = "timechecker_time";

  void OnApplicationFocus(bool focused) override;

  double pausedTime = 0;
  double lastPausedTime = 0;
};

}  // namespace Kestrowind::Util
