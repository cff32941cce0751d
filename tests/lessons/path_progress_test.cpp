/*
 * Plays PathProgress through the whole path by Win, then checks Merge and Bounded row by row
 * against tables. The rows fill PathProgress by position: lesson, stars, unit quizzes, coins.
 */
#include "lessons/progress/path_progress.h"

#include <gtest/gtest.h>

namespace {

using _1_Activity::Framework::Common::PathProgress;

// Of the 56 lessons 8 are unit quizzes, so the path holds 48 * 5 + 8 * 1 = 248 stars.
int ActivitiesOf(int lesson) { return PathProgress::IsUnitQuiz(lesson) ? 1 : 5; }

TEST(PathProgress, TheWholePathEarnsEachStarOnceAndEveryWinPaysACoin) {
  PathProgress progress;
  for (; progress.lesson <= PathProgress::LessonCount; ++progress.lesson) {
    for (int index = 0; index < ActivitiesOf(progress.lesson); ++index) {
      ASSERT_FALSE(progress.IsCurrentLessonComplete()) << progress.lesson;
      ASSERT_EQ(progress.CompletedIn(progress.lesson), index) << progress.lesson;
      progress.Win(progress.lesson, index);
      // Winning the same activity again, or one of lesson 1, adds a coin but no star, hence three
      // coins for every star at the end.
      progress.Win(progress.lesson, index);
      progress.Win(1, 0);
    }
    ASSERT_TRUE(progress.IsCurrentLessonComplete()) << progress.lesson;
  }
  EXPECT_EQ(progress, (PathProgress{.lesson = 57, .stars = 248, .unitQuizzes = 8, .coins = 3 * 248}));
  // The loop leaves the lesson at 57, one past the last, which has no activities and so never
  // counts as complete.
  EXPECT_FALSE(progress.IsCurrentLessonComplete());
}

// The larger lesson, stars and coins win, and then the stars may push the lesson on. With 38
// stars, the first unit takes 6 * 5 + 1 = 31 and lesson 8 takes 5, which leaves 2 in lesson 9 and
// one quiz won. Stars above 248 are kept as they are.
TEST(PathProgress, AMergeTakesTheBetterOfEachValueAndLeavesAStarToEarn) {
  const struct {
    const char* what;
    PathProgress local, remote, merged;
  } cases[] = {
      {"each side ahead in something", {2, 7, 0, 9}, {3, 12, 0, 5}, {3, 12, 0, 9}},
      {"a complete lesson unlocks", {1, 0, 0, 0}, {3, 15, 0, 0}, {4, 15, 0, 0}},
      {"nothing on either side", {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}},
      {"a quiz not yet won", {7, 30, 0, 30}, {7, 30, 0, 30}, {7, 30, 0, 30}},
      {"a quiz won here just before the app ended", {7, 31, 1, 31}, {7, 30, 0, 30}, {8, 31, 1, 31}},
      {"a quiz won elsewhere", {1, 0, 0, 0}, {14, 62, 0, 70}, {15, 62, 2, 70}},
      {"stars far ahead of the lesson", {2, 5, 0, 5}, {2, 38, 0, 5}, {9, 38, 1, 5}},
      {"more stars than the path has", {1, 0, 0, 0}, {1, 9999, 0, 0}, {57, 9999, 8, 0}},
  };
  // The row is taken by value because Merge changes the local side in place.
  for (auto [what, local, remote, merged] : cases) {
    local.Merge(remote.lesson, remote.stars, remote.coins);
    EXPECT_EQ(local, merged) << what;
  }
}

// Bounded cuts fractions off, clamps the lesson to 1 to 57, the stars to 0 to 248 and the coins to
// 0 to 1,000,000,000, and limits the quizzes by the lesson: at lesson 6 none can be won, at lesson
// 7 one can.
TEST(PathProgress, WhatThePathCannotHoldIsBroughtWithinItsBounds) {
  const struct {
    const char* what;
    PathProgress::Stored stored;
    PathProgress kept;
    std::vector<std::string> keys;
  } cases[] = {
      {"a sound record", {8, 31, 1, 40}, {8, 31, 1, 40}, {}},
      {"the quiz of the current lesson just won", {7, 31, 1, 31}, {7, 31, 1, 31}, {}},
      {"negative values", {-3, -1, -2, -5}, {1, 0, 0, 0}, {"lesson", "lesson_star", "unitQuiz", "coin"}},
      {"more stars than the path has", {1, 249, 0, 0}, {1, 248, 0, 0}, {"lesson_star"}},
      {"a lesson beyond the path", {90, 248, 8, 0}, {57, 248, 8, 0}, {"lesson"}},
      {"a unit quiz beyond its lesson", {6, 25, 1, 0}, {6, 25, 0, 0}, {"unitQuiz"}},
      {"coins past their bound", {1, 0, 0, 2'000'000'000}, {1, 0, 0, 1'000'000'000}, {"coin"}},
      {"numbers past 32 bits",
       {99'999'999'999, 5e9, -1e12, 1e12},
       {57, 248, 0, 1'000'000'000},
       {"lesson", "lesson_star", "unitQuiz", "coin"}},
      {"parts of a star", {2.5, 6.5, 0, 3}, {2, 6, 0, 3}, {"lesson", "lesson_star"}},
  };
  for (const auto& [what, stored, kept, keys] : cases) {
    std::vector<PathProgress::Correction> corrections;
    EXPECT_EQ(PathProgress::Bounded(stored, corrections), kept) << what;
    std::vector<std::string> corrected;
    for (const auto& correction : corrections) corrected.push_back(correction.key);
    // The keys must come in the order of the fields, one for each value that was changed.
    EXPECT_EQ(corrected, keys) << what;
  }
}

}  // namespace
