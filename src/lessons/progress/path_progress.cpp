#include "lessons/progress/path_progress.h"

#include <algorithm>
#include <cmath>

namespace _1_Activity::Framework::Common {
namespace {

constexpr int StarsSavedByQuiz = PathProgress::StarsPerLesson - 1;
// Far beyond any real progress, and small enough that a damaged record cannot overflow the sums.
constexpr int MostCounted = 1'000'000'000;

int QuizzesBefore(int lessonId) { return (lessonId - 1) / PathProgress::LessonsPerUnit; }

int StarsBefore(int lessonId) {
  return PathProgress::StarsPerLesson * (lessonId - 1) - StarsSavedByQuiz * QuizzesBefore(lessonId);
}

}  // namespace

int PathProgress::CompletedIn(int lessonId) const {
  return stars + StarsSavedByQuiz * unitQuizzes - StarsPerLesson * (lessonId - 1);
}

bool PathProgress::IsCurrentLessonComplete() const { return lesson <= LessonCount && stars >= StarsBefore(lesson + 1); }

void PathProgress::Win(int lessonId, int activityIndex) {
  coins = std::min(coins, MostCounted - 1) + 1;
  if (CompletedIn(lessonId) > activityIndex) return;
  if (IsUnitQuiz(lessonId) && QuizzesBefore(lessonId) >= unitQuizzes) ++unitQuizzes;
  ++stars;
}

void PathProgress::Merge(int otherLesson, int otherStars, int otherCoins) {
  lesson = std::clamp(std::max(lesson, otherLesson), 1, MostCounted / StarsPerLesson);
  stars = std::min(std::max(stars, otherStars), MostCounted);
  coins = std::max(coins, otherCoins);
  // Unlocking comes first: a quiz that was won but not yet followed by its unlock must count as passed.
  MoveOn();
  unitQuizzes = QuizzesBefore(lesson);
}

void PathProgress::MoveOn() {
  while (IsCurrentLessonComplete()) ++lesson;
}

PathProgress PathProgress::Bounded(const Stored& stored, std::vector<Correction>& corrections) {
  PathProgress bounded;
  const auto keep = [&](int& into, double value, int low, int high, const char* key) {
    // Within the bounds before it becomes an int, whatever its size; a part of a star is not earned.
    into = std::isnan(value)
               ? low
               : static_cast<int>(std::clamp(std::floor(value), static_cast<double>(low), static_cast<double>(high)));
    if (into != value) corrections.push_back({.key = key, .stored = value, .kept = into});
  };
  keep(bounded.lesson, stored.lesson, 1, LessonCount + 1, "lesson");
  keep(bounded.stars, stored.stars, 0, StarsBefore(LessonCount + 1), "lesson_star");
  // The quiz of the current lesson may be won before the map opens the next one.
  keep(bounded.unitQuizzes, stored.unitQuizzes, 0, bounded.lesson / LessonsPerUnit, "unitQuiz");
  keep(bounded.coins, stored.coins, 0, MostCounted, "coin");
  return bounded;
}

}  // namespace _1_Activity::Framework::Common
