#pragma once

#include "engine/core/math.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

// Where things lie on the map, in canvas units from the pivot of its scrolling content.
struct MapLayout {
  static constexpr float kLeft = -10400;
  static constexpr float kWidth = 26800;
  static constexpr int kUnitCount = _1_Activity::Framework::Common::PathProgress::LessonCount /
                                    _1_Activity::Framework::Common::PathProgress::LessonsPerUnit;

  // `share` of the way through a unit. Each of the first five units fills a region; the last three share one.
  static float Along(int unit, float share);
  static engine::Vec2 PlaceOf(int lessonId);
};

}  // namespace TheTolvenzaCompany::English::UI
