#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/routines/task.h"
#include "foundation/services/service_singleton.h"

namespace TheTolvenzaCompany::Util::SceneLoader {

// Changes scenes behind the loading pop-up.
class SceneLoader final : public Kestrowind::Util::ServiceSingleton<SceneLoader> {
 public:
  // Returns at once.
  void LoadScene(std::string sceneName);
  void CloseLoading();
  // True from a LoadScene until its scene has loaded: what the scene would still start itself is moot.
  bool IsChangingScene() const { return _changesUnderWay > 0; }

  // The handler runs once, on a worker thread, before the next load starts. Answers its id.
  int AddOnSceneChanged(std::function<void()> handler);
  void RemoveOnSceneChanged(int id);

  engine::Routine CorLoadScene(std::string sceneName);

 private:
  engine::Task<> ChangeScene(std::string sceneName);
  engine::Routine CorChangeScene(std::string sceneName);
  std::function<void()> AllHandlers();
  void OnLoadCompleted();

  std::mutex _handlersMutex;
  std::map<int, std::function<void()>> OnSceneChanged;
  int _lastHandlerId = 0;
  int _changesUnderWay = 0;
};

}  // namespace TheTolvenzaCompany::Util::SceneLoader
