#pragma once

#include <memory>

#include "lessons/data/base_activity_data.h"

namespace _1_Activity::Framework::Common {

// Remembers the activity that was started from one place, and opens the scene that plays it.
class IActivityNavigator {
 public:
  virtual ~IActivityNavigator() = default;

  const std::shared_ptr<BaseActivityData>& ActivityData() const { return _activityData; }
  void SetActivityData(std::shared_ptr<BaseActivityData> data) { _activityData = std::move(data); }
  bool IsLearningPath() const { return _isLearningPath; }
  void SetIsLearningPath(bool isLearningPath) { _isLearningPath = isLearningPath; }

  virtual void StartActivity(std::shared_ptr<BaseActivityData> data);
  virtual void MoveToActivity() = 0;
  virtual void ClearData() {}

 protected:
  void OpenScene(int songScreenType) const;

 private:
  std::shared_ptr<BaseActivityData> _activityData;
  bool _isLearningPath = false;
};

class LearningPathNavigator final : public IActivityNavigator {
 public:
  LearningPathNavigator() { SetIsLearningPath(true); }
  void MoveToActivity() override { OpenScene(0); }
};

// Serves the free games too.
class LibraryNavigator final : public IActivityNavigator {
 public:
  void StartActivity(std::shared_ptr<BaseActivityData> data) override;
  void MoveToActivity() override { OpenScene(1); }
};

class NavigatorFactory final {
 public:
  static std::shared_ptr<IActivityNavigator> GetNavigator(bool isLearningPath) {
    return GetNavigatorImpl(isLearningPath);
  }
  static std::shared_ptr<IActivityNavigator> GetNavigatorImpl(bool isLearningPath);

  // The navigator made last. It is not kept alive here, so that a finished activity's data can go.
  static inline std::weak_ptr<IActivityNavigator> Implementation;
};

}  // namespace _1_Activity::Framework::Common
