#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routines/task.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/services/service_singleton.h"
#include "lessons/data/library_data.h"
#include "lessons/data/library_rows.h"

// What the library remembers while an activity runs: the chosen category, its play list and the scroll positions.
class LibraryManager final : public Kestrowind::Util::ServiceSingleton<LibraryManager> {
 public:
  using TopicRows = std::vector<std::pair<Topic*, std::vector<Activity*>>>;

  void SetData(std::shared_ptr<LibraryData> data) { _data = std::move(data); }
  const std::vector<Category*>& CategoryList();
  Category* GetCategoryById(int id) const;
  Category* GetCategory() const { return _category; }
  void SetCategory(Category* category) { _category = category; }
  const TopicRows& Topics() const { return _topics; }
  // Gathers the category's topics, and its playable activities as the play list.
  void SetDataForCurrentCategory(Category* category);
  void ClearData();

  // Downloads the activity first when that is needed.
  engine::Task<> StartActivity(Activity* activity, bool continuous);
  void StartActivity(Activity* activity);
  engine::Task<bool> ActivityHasDownloaded(Activity* activity);
  void GoToNext();
  void GoToPrev();
  // For an activity that has ended by itself.
  void GoToNextWithAds();
  void GoToNextContentInternal(int index);
  void MoveToMain();

  bool isLibraryPlayMode = false;
  // The page, and where it stood when the activity started.
  engine::Ref<engine::ScrollView> scrollView;
  engine::Vec2 ContentOffsetInScrollView;
  // Where each topic's row stood, by topic id.
  std::map<int, engine::Vec2> contentsOffsetDic;

 private:
  void Step(int by, bool (*isAdDue)());

  std::shared_ptr<LibraryData> _data;
  std::vector<Category*> _categories;
  Category* _category = nullptr;
  TopicRows _topics;
  std::vector<Activity*> _playList;
  int _currentPlayIndex = 0;
};
