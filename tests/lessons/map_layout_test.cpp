/*
 * Takes the negated x of a lesson's place as the scroll position and expects one region for every
 * seven lessons, except that lessons 36 to 56 share region 5.
 */
#include "lessons/map/map_layout.h"

#include <gtest/gtest.h>

#include "lessons/map/title_checker.h"

namespace {

using TheTolvenzaCompany::English::UI::MapLayout;
using TheTolvenzaCompany::English::UI::TitleChecker;

TEST(MapLayout, ALessonInTheMiddleOfTheScreenIsUnderItsUnitsTitle) {
  for (int lesson = 1; lesson <= 56; ++lesson) {
    EXPECT_EQ(TitleChecker::RegionAt(-MapLayout::PlaceOf(lesson).x), std::min((lesson - 1) / 7, 5)) << lesson;
  }
  EXPECT_EQ(TitleChecker::RegionAt(6920), 1);
  EXPECT_EQ(TitleChecker::RegionAt(-5910), 5);
}

}  // namespace
