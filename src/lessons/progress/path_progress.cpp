#include "lessons/progress/path_progress.h"

#include <algorithm>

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

PathProgress PathProgress::Bounded(std::vector<Correction>& corrections) const {
  PathProgress bounded;
  const auto keep = [&](int& into, int value, int low, int high, const char* key) {
    into = std::clamp(value, low, high);
    if (into != value) corrections.push_back({.key = key, .stored = value, .kept = into});
  };
  keep(bounded.lesson, lesson, 1, LessonCount + 1, "lesson");
  keep(bounded.stars, stars, 0, StarsBefore(LessonCount + 1), "lesson_star");
  // The quiz of the current lesson may be won before the map opens the next one.
  keep(bounded.unitQuizzes, unitQuizzes, 0, bounded.lesson / LessonsPerUnit, "unitQuiz");
  keep(bounded.coins, coins, 0, MostCounted, "coin");
  return bounded;
}

}  // namespace _1_Activity::Framework::Common
