#pragma once

#include <memory>

#include "foundation/services/service_singleton.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/navigation/navigators.h"

namespace _1_Activity::Framework::Common {

// Knows which activity is running and where it was started.
class ActivityNavigator final : public Kestrowind::Util::ServiceSingleton<ActivityNavigator> {
 public:
  void StartActivity(std::shared_ptr<BaseActivityData> data, bool isLearningPath);
  // Null and false while no activity is running.
  std::shared_ptr<BaseActivityData> ActivityData() const;
  bool IsLearningPath() const { return _implementation && _implementation->IsLearningPath(); }
  // Opens the running activity's scene again.
  void MoveToActivity();
  void ClearData();

 private:
  std::shared_ptr<IActivityNavigator> _implementation;
};

}  // namespace _1_Activity::Framework::Common
