#pragma once

#include <vector>

#include "engine/objects/object.h"
#include "engine/objects/template.h"

namespace TheTolvenzaCompany::Ebook {

// Keeps making bubbles, balloons and the like.
class ObjSpawn final : public engine::Component {
 public:
  float minSize = 1, maxSize = 1;
  // The chance at each position, on each pass.
  float fRate = 1;
  float fSpawnTime = 1;
  std::vector<engine::Template> lstSpawnObjs;
  std::vector<engine::Ref<engine::Object>> lstSpawnPos;

 private:
  void OnEnable() override;
  void OnDisable() override { StopRoutine(cor); }
  engine::Routine CorSpawn();
  void SpawnAt(engine::Vec3 position);

  engine::RoutineHandle cor;
};

}  // namespace TheTolvenzaCompany::Ebook
