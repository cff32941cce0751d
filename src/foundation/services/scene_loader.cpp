/*
 * Runs a scene change in a fixed order: show the loading pop-up, run the registered handlers on a
 * worker thread, load the scene, then clear the handlers and close the pop-up. A counter covers
 * the whole span and drives IsChangingScene. The mutex guards the handler map, which is copied
 * before the handlers run.
 */
#include "foundation/services/scene_loader.h"

#include <memory>

#include "engine/objects/scenes.h"
#include "engine/routines/wait.h"
#include "engine/routines/worker.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"

namespace TheTolvenzaCompany::Util::SceneLoader {

void SceneLoader::LoadScene(std::string sceneName) { ChangeScene(std::move(sceneName)); }

void SceneLoader::CloseLoading() { English::UI::PopupManager::Instance()->ReleasePopup(); }

int SceneLoader::AddOnSceneChanged(std::function<void()> handler) {
  const std::scoped_lock lock(_handlersMutex);
  // Ids start at 1 and the map is ordered by id, so handlers run in the order they were added.
  OnSceneChanged[++_lastHandlerId] = std::move(handler);
  return _lastHandlerId;
}

void SceneLoader::RemoveOnSceneChanged(int id) {
  const std::scoped_lock lock(_handlersMutex);
  OnSceneChanged.erase(id);
}

engine::Task<> SceneLoader::ChangeScene(std::string sceneName) {
  ++_changesUnderWay;
  try {
    co_await English::UI::PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
    co_await engine::RunOnWorker(AllHandlers());
  } catch (...) {
    // Here CorChangeScene has not taken over the count yet, so a failure must give it back by
    // hand.
    --_changesUnderWay;
    throw;
  }
  StartRoutine(CorChangeScene(sceneName));
}

engine::Routine SceneLoader::CorChangeScene(std::string sceneName) {
  // Also when the load fails or is stopped.
  const std::unique_ptr<int, void (*)(int*)> underWay(&_changesUnderWay, [](int* count) { --*count; });
  co_await CorLoadScene(sceneName);
}

std::function<void()> SceneLoader::AllHandlers() {
  const std::scoped_lock lock(_handlersMutex);
  // The copy lets handlers run without the lock, so one of them may add or remove handlers without
  // deadlock. One removed after the copy still runs.
  return [handlers = OnSceneChanged] {
    for (const auto& [id, handler] : handlers) handler();
  };
}

engine::Routine SceneLoader::CorLoadScene(std::string sceneName) {
  const auto load = engine::Scenes::Load(sceneName);
  if (!load) co_return;
  load->completed.AddListener(this, &SceneLoader::OnLoadCompleted);
  while (!load->done) co_await engine::NextFrame();
}

void SceneLoader::OnLoadCompleted() {
  {
    const std::scoped_lock lock(_handlersMutex);
    // Without this, the same handlers would run again at the next scene change.
    OnSceneChanged.clear();
  }
  CloseLoading();
}

}  // namespace TheTolvenzaCompany::Util::SceneLoader
