#include "activities/ebook/page_objects/obj_spawn.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;

void ObjSpawn::OnEnable() {
  if (!lstSpawnObjs.empty()) return RestartRoutine(cor, CorSpawn());
  Log::Warning("Out of range");
  Log::Warning("Disable range");
}

Routine ObjSpawn::CorSpawn() {
  for (;; co_await Seconds(fSpawnTime)) {
    for (const Ref<Object>& place : lstSpawnPos) {
      if (fRate * 100 >= static_cast<float>(Random::Range(1, 100))) SpawnAt(place->Position());
      co_await Seconds(0.2);
    }
  }
}

void ObjSpawn::SpawnAt(Vec3 position) {
  const Ref<Object> spawned = Instantiate(Random::Pick(lstSpawnObjs), position, &Owner());
  spawned->SetLocalScale(spawned->LocalScale() * Random::Between(minSize, maxSize));
}

}  // namespace TheTolvenzaCompany::Ebook
