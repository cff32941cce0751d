/*
 * Loads the three tables unresolved and finishes a row only when it is handed out. Both lookup and
 * listing pass through the row's `Init` with the current version, so after `Reset` a row held from
 * before stays stale until it is fetched again.
 */
#include "lessons/data/library_data.h"

#include <algorithm>

LibraryData::LibraryData(const engine::Json& json) : _HashStrings(json["_HashStrings"].Texts()) {
  // Rows may move while these vectors grow, so no links between rows are made until a lookup after
  // construction.
  for (const engine::Json& row : json["_ActivityItems"].Items()) _ActivityItems.emplace_back(row);
  for (const engine::Json& row : json["_CategoryItems"].Items()) _CategoryItems.emplace_back(row);
  for (const engine::Json& row : json["_TopicItems"].Items()) _TopicItems.emplace_back(row);
}

template <class Row>
Row* LibraryData::FindRow(std::vector<Row>& table, int id) {
  // Relies on ascending ids. With ids 2, 5 and 9, a search for 6 stops at 9, and the comparison
  // below turns that into null.
  const auto row = std::ranges::lower_bound(table, id, {}, &Row::id);
  return row != table.end() && row->id() == id ? row->Init(mVersion, *this) : nullptr;
}

template <class Row>
int LibraryData::ListRows(std::vector<Row>& table, std::vector<Row*>& rows) {
  for (Row& row : table) rows.push_back(row.Init(mVersion, *this));
  return static_cast<int>(table.size());
}

Activity* LibraryData::GetActivity(int id) { return FindRow(_ActivityItems, id); }
Category* LibraryData::GetCategory(int id) { return FindRow(_CategoryItems, id); }
Topic* LibraryData::GetTopic(int id) { return FindRow(_TopicItems, id); }

int LibraryData::GetActivityItems(std::vector<Activity*>& rows) { return ListRows(_ActivityItems, rows); }
int LibraryData::GetCategoryItems(std::vector<Category*>& rows) { return ListRows(_CategoryItems, rows); }
int LibraryData::GetTopicItems(std::vector<Topic*>& rows) { return ListRows(_TopicItems, rows); }
