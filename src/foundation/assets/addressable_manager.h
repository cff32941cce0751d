#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/assets/addressable_asset_loader.h"
#include "foundation/assets/addressable_download_task.h"
#include "foundation/services/service_singleton.h"

class Activity;
class BaseActivityData;
class LessonData;

namespace Tolvenza::Addressable {

// The app's way to the asset catalogue: start-up, loads by key, and the downloads of activities.
class AddressableManager final : public Kestrowind::Util::ServiceSingleton<AddressableManager> {
 public:
  using Activities = std::vector<std::shared_ptr<BaseActivityData>>;

  // These two never fail: the app goes on with the catalogue that it has.
  engine::Task<> AddressableInit();
  engine::Task<> Get();
  engine::Task<> CheckCatalog(std::string key);

  // Empty when the key cannot be loaded.
  template <class T>
  engine::Task<T> AssetLoad(std::string key) {
    return AddressableAssetLoader::LoadAsset<T>(std::move(key));
  }
  // An asset goes with its last handle, so this empties the caller's.
  template <class T>
  void ReleaseData(T& asset) {
    asset = T();
  }
  void ReleaseObject(engine::Ref<engine::Object> instance) {
    AddressableAssetLoader::ReleaseObject(std::move(instance));
  }

  engine::Task<bool> CheckBundleDownloaded(std::string key);

  // Downloads what is missing, one activity after another; fails with the first that does.
  engine::Task<> SetDownloadTask(Activities activities);

  // These start one download a frame and call `started` after the last has begun, not ended.
  void DownloadActivities(const std::vector<Activity*>& rows, engine::Action started);
  void DownloadActivities(const LessonData& lesson, engine::Action started);
  engine::Routine CorDownloadActivities(Activities activities, engine::Action started);

  void SetTask(const std::string& key, AddressableDownloadTask::CompleteAction complete,
               AddressableDownloadTask::FailureAction failure, AddressableDownloadTask::ProgressAction progress);

 private:
  void OnDestroy() override { m_addressableDownloadTasks.clear(); }
  engine::Routine CorCheckEndDownloadTask();

  static inline std::vector<std::shared_ptr<AddressableDownloadTask>> m_addressableDownloadTasks;
  engine::RoutineHandle m_corCheckEndDownloadTask;
};

}  // namespace Tolvenza::Addressable
