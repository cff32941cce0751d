/*
 * Collects the rows of the library while activities are planned, and hands them out as one data
 * object. Titles are pooled, so categories and topics refer to them by position, counted from 0,
 * whereas ids count from 1. Rows are appended and never reordered, which keeps the ids and
 * positions already given out valid.
 */
#include "plan/library_table.h"

#include "plan/data_steps.h"
#include "sources/languages.h"
#include "support/refusal.h"

namespace content {

LibraryTable::LibraryTable(Workshop& shop, const std::vector<Category>& categories) : _shop(shop) {
  for (const Category& category : categories) {
    const std::string icon = "library/category_" + category.name;
    const size_t title = Within("category " + category.name, [&] { return PoolTitle(category.title); });
    shop.plan.Add(icon, {{"library", "the course"}, "template"});
    _categoryNames.push_back(category.name);
    // The name was pushed just before, so the size is this category's id, starting at 1.
    _categories.push_back({{"_Id", _categoryNames.size()}, {"_Name", title}, {"_icon", icon}});
  }
}

size_t LibraryTable::PoolTitle(const std::string& titles) {
  const Strings texts = SplitLanguages(titles);
  AddTranslation(_shop, texts[0], texts);
  if (!Contains(_pool, texts[0])) _pool.push_back(texts[0]);
  // A repeated title answers its first position, so equal titles share one pool entry.
  return std::ranges::find(_pool, texts[0]) - _pool.begin();
}

int LibraryTable::TopicOf(size_t title, int category) {
  int seq = 1;
  for (const Json& topic : _topics) {
    if (topic["_CategoryId"] != category) continue;
    if (topic["_Title"] == title) return topic["_Id"];
    // Counts the topics of this category alone: after two of them a new one gets _Seq 3, whatever
    // its _Id.
    ++seq;
  }
  _topics.push_back({{"_Id", _topics.size() + 1}, {"_Title", title}, {"_CategoryId", category}, {"_Seq", seq}});
  return static_cast<int>(_topics.size());
}

void LibraryTable::Add(const ActivityKind& kind, const std::string& activity, const std::string& thumbnail) {
  const auto found = std::ranges::find(_categoryNames, kind.Settings()["category"].get<std::string>());
  if (found == _categoryNames.end()) Refuse("the course has no category {}", kind.Settings()["category"].dump());
  // Position plus one gives the same id that the constructor stored for the category.
  const int category = static_cast<int>(found - _categoryNames.begin()) + 1;
  // The title comes from the settings without their "for" cases, so a kind has one topic for all
  // its subjects.
  const int topic = TopicOf(PoolTitle(kind.Settings()["title"]), category);
  _activities.push_back({{"_Id", _activities.size() + 1},
                         {"_TopicId", topic},
                         {"_CategoryId", category},
                         {"_ActivityData", activity},
                         {"_Thumbnail", thumbnail},
                         {"_IsComingSoon", false}});
}

Json LibraryTable::Data() const {
  return {{"type", "LibraryData"},
          {"_HashStrings", _pool},
          {"_ActivityItems", _activities},
          {"_CategoryItems", _categories},
          {"_TopicItems", _topics}};
}

}  // namespace content
