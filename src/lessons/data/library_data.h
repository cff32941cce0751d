#pragma once

#include <string>
#include <vector>

#include "lessons/data/library_rows.h"

// The library's table, under the key "library". Each list of rows is sorted by id.
class LibraryData final : public engine::DataAsset, private ILibraryDataGetter {
 public:
  using IDataGetter = ILibraryDataGetter;

  explicit LibraryData(const engine::Json& json);
  LibraryData(const LibraryData&) = delete;

  // Null for an unknown id.
  Activity* GetActivity(int id) override;
  Category* GetCategory(int id) override;
  Topic* GetTopic(int id) override;

  // These append every row to `rows` and answer how many the table has.
  int GetActivityItems(std::vector<Activity*>& rows);
  int GetCategoryItems(std::vector<Category*>& rows);
  int GetTopicItems(std::vector<Topic*>& rows);

  // Makes every row resolve its texts and links again.
  void Reset() { ++mVersion; }
  IDataGetter& DataGetterObject() { return *this; }

 private:
  const std::vector<std::string>& strings() const override { return _HashStrings; }

  template <class Row>
  Row* FindRow(std::vector<Row>& table, int id);
  template <class Row>
  int ListRows(std::vector<Row>& table, std::vector<Row*>& rows);

  std::vector<std::string> _HashStrings;
  int mVersion = 1;
  std::vector<Activity> _ActivityItems;
  std::vector<Category> _CategoryItems;
  std::vector<Topic> _TopicItems;
};
