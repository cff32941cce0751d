/*
 * Creates the targets that come towards the car, in waves, as a tutorial set or as a bonus row.
 * StartSpawn prepares the candidates and starts a routine that sends waves until ClearTarget(true)
 * stops it. The pool holds the latest wave, so that it can be disarmed or destroyed; the targets
 * move and remove themselves. Start must have collected the lanes before anything is spawned.
 */
#include "games_second/car_run/run_b_spawner.h"

#include "engine/core/random.h"
#include "engine/routines/wait.h"
#include "games_second/car_run/game_run_car.h"

using namespace engine;

void RunB_Spawner::Start() {
  for (const Ref<Object>& lane : Owner().Children()) {
    // Lanes keep their height but move to the spawn edge, so their positions serve directly as
    // starting points.
    lane->SetPosition({GameRunCar::SpawnPosX(), lane->Position().y});
    listTargetSpawnPos.push_back(lane->Position());
  }
}

void RunB_Spawner::StartSpawn() {
  for (int index = 0; index < TOTAL_ITEM_CNT; ++index) listTargetIndex.push_back(index);
  // Erases by value, so the second object of a wave is never another copy of the right target. The
  // list is appended to above, and ClearTarget(true) must empty it before the next start, or
  // candidates would double.
  std::erase(listTargetIndex, GameRunCar::Instance()->TargetIndex());
  spawnCoroutine = StartRoutine(CorSpawn());
}

Routine RunB_Spawner::CorSpawn() {
  while (true) {
    co_await Seconds(1);
    SpawnWave();
    co_await GameRunCar::Instance()->DriveFor(SPAWN_GAP);
  }
}

void RunB_Spawner::SpawnWave() {
  const auto game = GameRunCar::Instance();
  const int thunder = static_cast<int>(game->ListTarget().size()) - 1;
  // When SpawnCnt stands at 2, the thunder cloud takes the place of the right target. A hit on the
  // cloud or on the right target is what moves the count on.
  const int first = SpawnCnt == THUNDER_SPAWN_CNT ? thunder : game->TargetIndex();
  // The last candidate is the thunder cloud, which never comes second.
  const int second = listTargetIndex.at(Random::Range(0, static_cast<int>(listTargetIndex.size()) - 1));
  // Forgets the previous wave without destroying it; those targets drive on to the left end.
  poolTargetObj.clear();
  std::vector<Vec3> freeLanes = listTargetSpawnPos;
  for (const int index : {first, second}) {
    const int lane = Random::Index(freeLanes);
    const bool liesFlat = index == second && Contains(game->ListTarget().at(index).name, "fx");
    poolTargetObj.push_back(Create(index, freeLanes[lane], liesFlat ? lane : lane + 1));
    // Taking the lane out of the copy keeps the two objects of a wave in different lanes.
    freeLanes.erase(freeLanes.begin() + lane);
  }
}

void RunB_Spawner::SpawnTutorial() {
  for (int lane = 0; const int index : {2, 6, 4}) {
    poolTargetObj.push_back(Create(index, listTargetSpawnPos.at(lane), lane + 1));
    ++lane;
  }
}

void RunB_Spawner::SpawnBonus() const {
  for (int i = 0; i < kBonusItems; ++i) {
    const Vec3 place = listTargetSpawnPos.at(1) + Vec3{3.f * static_cast<float>(i), 0};
    const auto item = Create(GameRunCar::Instance()->TargetIndex(), place, 2);
    // The type is changed after creation because OnTriggerEnter tests for rainbow before it
    // compares indices, so the item fills the gauge instead of counting as a right hit.
    item->targetType = RunB_TargetController::ENUM_TARGET_TYPE::rainbow;
  }
}

Ref<RunB_TargetController> RunB_Spawner::Create(int index, Vec3 place, int order) const {
  const auto game = GameRunCar::Instance();
  const Ref<Object> target = Instantiate(game->ListTarget().at(index), place, &game->Owner());
  target->sortingOrder = order;
  return target->Get<RunB_TargetController>();
}

void RunB_Spawner::ClearTarget(bool all) {
  // The pool is emptied as it is read. Targets that are already gone are skipped, and the others
  // stay visible but can no longer be hit.
  for (const auto& target : std::exchange(poolTargetObj, {})) {
    if (target) target->Col2D->SetEnabled(false);
  }
  if (!all) return;
  listTargetIndex.clear();
  StopRoutine(spawnCoroutine);
}

void RunB_Spawner::DestroyAllTarget() {
  for (const auto& target : poolTargetObj) {
    if (target) Destroy(&target->Owner());
  }
  // Comes last because it empties the pool that the loop above needs.
  ClearTarget(true);
}
