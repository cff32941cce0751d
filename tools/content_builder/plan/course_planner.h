#pragma once

#include "plan/activity_kind.h"
#include "plan/library_table.h"

namespace content {

// Turns the course into lessons, their activities, the free games and the library.
class CoursePlanner final {
 public:
  explicit CoursePlanner(Workshop& shop);

  void Run();

 private:
  void PlanSubject(const Subject& subject);
  // Answers the keys of the entries' data assets. `lesson` is 0 off the path.
  Strings PlanActivities(const std::string& list, const std::vector<Entry>& entries, int lesson);
  void PlanActivity(const std::string& key, const Entry& entry, int lesson, size_t seq);
  void PlanLesson(const std::string& key, const std::vector<Entry>& entries, int lesson);

  Workshop& _shop;
  Origin _origin;
  Course _course;
  LibraryTable _library;
  std::map<std::string, ActivityKind> _kinds;
  std::map<std::string, Json> _values;  // by subject
};

}  // namespace content
