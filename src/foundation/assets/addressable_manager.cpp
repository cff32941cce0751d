/*
 * Prepares the asset catalogue and runs bundle downloads in three ways. AddressableInit sets up
 * the catalogue through Get and CheckCatalog, then starts the routine that sweeps out finished
 * tasks. SetDownloadTask awaits its downloads and passes a failure on, DownloadActivities starts
 * them a frame apart and only logs failures, and SetTask reports to callbacks and lists its task
 * for the sweep.
 */
#include "foundation/assets/addressable_manager.h"

#include "engine/assets/catalogue.h"
#include "engine/routines/wait.h"
#include "lessons/data/lesson_data.h"
#include "lessons/data/library_data.h"
#include "shell/application/kw_application.h"

namespace Tolvenza::Addressable {
namespace {

// Null entries and the song key are passed over by the downloads of activities.
bool HasBundle(const std::shared_ptr<BaseActivityData>& activity) {
  return activity && activity->key != BaseActivityData::kSongKey;
}

// A download that fails is no defect of the app: whoever needs the bundle tries again.
void LetRun(const engine::Task<>& download) {
  download.Then([] {}, [](const std::string& reason) { engine::Log::Error(reason); });
}

}  // namespace

engine::Task<> AddressableManager::AddressableInit() {
  co_await Get();
  // Reached even when the catalogue fails, since Get logs such exceptions instead of passing them
  // on.
  RestartRoutine(m_corCheckEndDownloadTask, CorCheckEndDownloadTask());
}

engine::Task<> AddressableManager::Get() {
  engine::Log::Debug("[QuarnAddressable] Get");
  try {
    // Set before remotePath(), which picks the root by this flag.
    AddressableWrapper::isTest = Kestrowind::Util::KWApplication::Platform().IsTestModeNonMessage();
    co_await engine::Catalogue::Initialize(AddressableWrapper::remotePath());
    co_await CheckCatalog("default");
  } catch (const std::exception& failure) {
    engine::Log::Error("[QuarnAddressableException] ", failure.what());
  }
}

engine::Task<> AddressableManager::CheckCatalog(std::string key) {
  try {
    const auto outdated = co_await engine::Catalogue::CheckForUpdates();
    // No list at all leads to an update, an empty list to nothing; a filled one clears the key's
    // cache before the update.
    if (!outdated) {
      engine::Log::Debug("[QuarnAddressable] check update catalog start");
      co_await engine::Catalogue::Update();
      engine::Log::Debug("[QuarnAddressable] updateHandle end");
    } else if (!outdated->empty()) {
      engine::Catalogue::ClearCache(key);
      co_await engine::Catalogue::Update();
      engine::Log::Debug("[QuarnAddressable] end update catalog addresable");
    }
  } catch (const std::exception& failure) {
    throw std::runtime_error(engine::Str("[QuarnAddressableException] check catalog : ", failure.what()));
  }
}

engine::Task<bool> AddressableManager::CheckBundleDownloaded(std::string key) {
  const int64_t missing = co_await engine::Catalogue::DownloadSize(key);
  co_return missing == 0;
}

engine::Task<> AddressableManager::SetDownloadTask(Activities activities) {
  const auto task = std::make_shared<AddressableDownloadTask>();
  // All are checked at once, as each check looks at the device on a worker; the downloads go one by one.
  std::vector<std::pair<std::string, engine::Task<bool>>> checks;
  for (const auto& activity : activities) {
    if (HasBundle(activity)) checks.emplace_back(activity->key, CheckBundleDownloaded(activity->key));
  }
  for (const auto& [key, check] : checks) {
    // A failed download throws out of the loop, so later ones do not start; an unknown key returns
    // normally and the loop goes on.
    if (!co_await check) co_await task->DownloadBundle(key);
  }
}

void AddressableManager::DownloadActivities(const std::vector<Activity*>& rows, engine::Action started) {
  Activities activities;
  // Only the shared data goes into the routine, so the rows may be gone before it ends.
  for (const Activity* row : rows) activities.push_back(row->activityData());
  StartRoutine(CorDownloadActivities(std::move(activities), std::move(started)));
}

void AddressableManager::DownloadActivities(const LessonData& lesson, engine::Action started) {
  StartRoutine(CorDownloadActivities(lesson.GetActivityData(), std::move(started)));
}

engine::Routine AddressableManager::CorDownloadActivities(Activities activities, engine::Action started) {
  const auto task = std::make_shared<AddressableDownloadTask>();
  for (const auto& activity : activities) {
    if (!HasBundle(activity)) continue;
    // Not awaited, so downloads may overlap on the one task; it has no callbacks, and its flags
    // are not read here.
    LetRun(task->DownloadBundle(activity->key));
    co_await engine::NextFrame();
  }
  if (started) started();
}

void AddressableManager::SetTask(const std::string& key, AddressableDownloadTask::CompleteAction complete,
                                 AddressableDownloadTask::FailureAction failure,
                                 AddressableDownloadTask::ProgressAction progress) {
  const auto task =
      std::make_shared<AddressableDownloadTask>(std::move(complete), std::move(failure), std::move(progress));
  LetRun(task->RequestDownloadBundle(key));
  m_addressableDownloadTasks.push_back(task);
}

engine::Routine AddressableManager::CorCheckEndDownloadTask() {
  while (true) {
    // Both flags count: a failed download sets only the end flag, an unknown key only the failed
    // one. Leaving the list does not stop a download, which holds its own task.
    std::erase_if(m_addressableDownloadTasks,
                  [](const auto& task) { return task->IsDownaldEnd() || task->HasFailed(); });
    co_await engine::NextFrame();
  }
}

}  // namespace Tolvenza::Addressable
