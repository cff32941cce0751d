#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/routines/routine.h"
#include "lessons/data/base_activity_data.h"

// Starts the home scene and owns its touch lock.
class MainManager final : public engine::Component {
 public:
  static inline engine::Ref<MainManager> Instance;

  // Sets the map up again without leaving the scene.
  engine::Routine SyncMain();
  // Lets go of the lesson or the free games that were just played.
  void ClearData();
  void StartActivity(std::shared_ptr<BaseActivityData> data);

  // True while the map must not react to taps.
  bool touchBan = false;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  engine::Routine CorStart();
  engine::Routine CorSetUpMap();
};
