#pragma once

#include <memory>

#include "engine/objects/component.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/navigation/activity_navigator.h"

// Lets a button of a test scene start an activity.
class ActivityTester final : public engine::Component {
 public:
  void StartActivity(std::shared_ptr<BaseActivityData> data) {
    _1_Activity::Framework::Common::ActivityNavigator::Instance()->StartActivity(std::move(data), false);
  }
};
