/*
 * Forwards each call to the navigator of the running activity, which StartActivity replaces every
 * time.
 */
#include "lessons/navigation/activity_navigator.h"

namespace _1_Activity::Framework::Common {

void ActivityNavigator::StartActivity(std::shared_ptr<BaseActivityData> data, bool isLearningPath) {
  if (!data) return;
  _implementation = NavigatorFactory::GetNavigator(isLearningPath);
  _implementation->StartActivity(std::move(data));
}

std::shared_ptr<BaseActivityData> ActivityNavigator::ActivityData() const {
  return _implementation ? _implementation->ActivityData() : nullptr;
}

void ActivityNavigator::MoveToActivity() {
  if (_implementation) _implementation->MoveToActivity();
}

void ActivityNavigator::ClearData() {
  if (_implementation) _implementation->ClearData();
  // Dropping the navigator also drops its hold on the activity data; afterwards ActivityData() is
  // null and MoveToActivity() does nothing.
  _implementation.reset();
}

}  // namespace _1_Activity::Framework::Common
