#pragma once

#include <string>
#include <vector>

namespace _1_Activity::Framework::Common {

// How far the child has come on the learning path, and the arithmetic of getting further.
// An ordinary lesson is worth five stars; every seventh lesson is a unit quiz, worth one.
struct PathProgress {
  static constexpr int LessonCount = 56;
  static constexpr int LessonsPerUnit = 7;
  static constexpr int StarsPerLesson = 5;

  static bool IsUnitQuiz(int lessonId) { return lessonId % LessonsPerUnit == 0; }

  // The number of the lesson's activities that are done: negative before it, five or more beyond it.
  int CompletedIn(int lessonId) const;
  bool IsCurrentLessonComplete() const;

  // Every win pays a coin; only the first win of an activity earns a star.
  void Win(int lessonId, int activityIndex);
  // Takes the better of each value, then moves on to the first lesson that still has a star to earn.
  void Merge(int otherLesson, int otherStars, int otherCoins);
  // Opens every lesson whose stars are all earned, up to the first that still has one to earn.
  void MoveOn();
  // The progress as it is stored, in numbers of any size, whole or not.
  struct Stored {
    double lesson = 1;
    double stars = 0;
    double unitQuizzes = 0;
    double coins = 0;
  };
  // A stored value that the path cannot hold, and the one it is read as.
  struct Correction {
    std::string key;
    double stored;
    int kept;
  };
  // The stored progress within what the path can hold, and what had to change.
  static PathProgress Bounded(const Stored& stored, std::vector<Correction>& corrections);

  bool operator==(const PathProgress&) const = default;

  int lesson = 1;
  int stars = 0;
  int unitQuizzes = 0;
  int coins = 0;
};

}  // namespace _1_Activity::Framework::Common
