#pragma once

#include <memory>
#include <vector>

#include "lessons/data/base_activity_data.h"

// One lesson: its activities in play order. Its key is "lesson_" and its number.
class LessonData final : public engine::DataAsset {
 public:
  explicit LessonData(const engine::Json& json);

  int GetLessonId() const { return lessonId; }
  const std::vector<std::shared_ptr<BaseActivityData>>& GetActivityData() const { return activities; }
  // The stars of a lesson, also of a unit quiz, which is one activity.
  int GetActivityNumber() const { return ActivityNumber; }

 private:
  static constexpr int ActivityNumber = 5;

  int lessonId;
  std::vector<std::shared_ptr<BaseActivityData>> activities;
};
