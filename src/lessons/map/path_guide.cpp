/*
 * Moves the guide a little each frame toward its place beside the current lesson, reading the goal
 * afresh so that new progress sets it swimming.
 */
#include "lessons/map/path_guide.h"

#include <algorithm>

#include "engine/core/time.h"
#include "lessons/map/map_layout.h"
#include "lessons/progress/activity_progress_manager.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::ActivityProgressManager;
using _1_Activity::Framework::Common::PathProgress;

void PathGuide::Update() {
  constexpr float kSpeed = 420;
  if (Owner().LocalPosition().Xy() == Goal()) return;
  Owner().SetLocalPosition(engine::MoveTowards(Owner().LocalPosition(), Goal(), kSpeed * engine::Time::Delta()));
}

engine::Vec2 PathGuide::Goal() {
  // Progress may lie before the first lesson or past the last; the clamp keeps PlaceOf within the
  // path.
  const int lesson = std::clamp(ActivityProgressManager::Instance()->GetLessonProgress(), 1, PathProgress::LessonCount);
  return MapLayout::PlaceOf(lesson) + engine::Vec2{-150, 300};
}

}  // namespace TheTolvenzaCompany::English::UI
