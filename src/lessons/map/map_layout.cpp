/*
 * Turns a lesson's number into a place on the map. PlaceOf splits the number into a unit and a
 * step, and Along interpolates between the borders of that unit.
 */
#include "lessons/map/map_layout.h"

#include <array>

#include "lessons/map/title_checker.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::PathProgress;

float MapLayout::Along(int unit, float share) {
  // The middle of the screen shows the place at minus the content's offset.
  constexpr std::array<float, kUnitCount + 1> kBorders{-10240,
                                                       -TitleChecker::PosUnit2,
                                                       -TitleChecker::PosUnit3,
                                                       -TitleChecker::PosUnit4,
                                                       -TitleChecker::PosUnit5,
                                                       -TitleChecker::PosUnit6,
                                                       9310,
                                                       12710,
                                                       16110};
  // `unit` counts from 0 and must stay below kUnitCount, or `at` throws.
  return engine::Lerp(kBorders.at(unit), kBorders.at(unit + 1), share);
}

engine::Vec2 MapLayout::PlaceOf(int lessonId) {
  constexpr std::array<float, PathProgress::LessonsPerUnit> kHeights{-190, -320, -160, -330, -170, -330, -240};
  // Lesson 8 gives unit 1 and step 0, so a share of 0.5 / 7. The half step centres each lesson in
  // its slot, clear of the unit's borders.
  const int unit = (lessonId - 1) / PathProgress::LessonsPerUnit;
  const int step = (lessonId - 1) % PathProgress::LessonsPerUnit;
  return {Along(unit, (static_cast<float>(step) + 0.5f) / PathProgress::LessonsPerUnit), kHeights[step]};
}

}  // namespace TheTolvenzaCompany::English::UI
