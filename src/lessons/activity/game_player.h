#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "engine/routines/task.h"
#include "lessons/activity/base_game_framework.h"
#include "lessons/data/base_activity_data.h"

namespace Kestrowind::Dev {

// Creates the activity that the navigator recorded and runs it.
class GamePlayer final : public engine::Component {
 public:
  engine::Task<> InstantiateBundle();
  void LoadGame(bool isRunGameImmediately);
  engine::Task<> RunGame();
  void MoveToMainScene() {}

  // In test mode it runs `testData` instead.
  bool isTestMode = false;
  std::shared_ptr<BaseActivityData> testData;

 private:
  void Start() override;
  void OnDestroy() override;
  std::shared_ptr<BaseActivityData> DataToPlay() const;
  engine::Routine CorRunGame();

  std::string _key;
  engine::Ref<engine::Object> m_gameRoot;
  engine::Ref<BaseGameFramework> m_gameFramework;
  engine::RoutineHandle m_gameCoroutine;
};

}  // namespace Kestrowind::Dev
