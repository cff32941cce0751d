#pragma once

#include <vector>

#include "engine/objects/object.h"
#include "engine/objects/template.h"
#include "engine/routines/routine.h"

// Keeps the nine layers of scenery coming.
class RunB_BgController final : public engine::Component {
 public:
  void SpawnStartObj() const;
  void StartSpawn(bool isShape);
  void StopBgSpawn() { StopAllRoutines(); }

  engine::Ref<engine::Object> Bg_obj_parent, Bg_floor_top_parent, Bg_floor_mid_parent, Bg_floor_bot_parent;

 private:
  static constexpr float SPAWN_GAP = 1;

  struct Layer {
    std::vector<engine::Template> templates;
    engine::Ref<engine::Object> parent;
    // Seconds of driving between two objects, and how many more there may be at random.
    float gap = SPAWN_GAP;
    float offset = 0;
    float gapSpread = 0;
  };

  static engine::Routine CorSpawnLayer(Layer layer);
};
