#pragma once

#include "plan/activity_kind.h"

namespace content {

// Builds "library": the course's categories, a topic for each title of a kind, and a row for each activity.
class LibraryTable final {
 public:
  LibraryTable(Workshop& shop, const std::vector<Category>& categories);

  void Add(const ActivityKind& kind, const std::string& activity, const std::string& thumbnail);
  Json Data() const;

 private:
  // Answers the English title's place in the pool. It is also the term of the title's translations.
  size_t PoolTitle(const std::string& titles);
  int TopicOf(size_t title, int category);

  Workshop& _shop;
  Strings _categoryNames, _pool;
  Json _categories = Json::array(), _topics = Json::array(), _activities = Json::array();
};

}  // namespace content
