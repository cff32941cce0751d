#pragma once

#include <vector>

#include "engine/routines/routine.h"
#include "games_second/car_run/run_b_target_controller.h"

// Sends the targets, two to a wave. Its children mark the lanes, the top one first.
class RunB_Spawner final : public engine::Component {
 public:
  void StartSpawn();
  void SpawnTutorial();
  void SpawnBonus() const;
  // Makes the present wave harmless; with `all`, no more waves come either.
  void ClearTarget(bool all);
  void DestroyAllTarget();

  // Right hits and thunder bonuses so far.
  int SpawnCnt = 0;

 private:
  static constexpr int TOTAL_ITEM_CNT = 8;
  static constexpr int THUNDER_SPAWN_CNT = 2;
  static constexpr float SPAWN_GAP = 2;
  static constexpr int kBonusItems = 6;

  void Start() override;
  engine::Routine CorSpawn();
  void SpawnWave();
  engine::Ref<RunB_TargetController> Create(int index, engine::Vec3 place, int order) const;

  std::vector<int> listTargetIndex;
  std::vector<engine::Vec3> listTargetSpawnPos;
  std::vector<engine::Ref<RunB_TargetController>> poolTargetObj;
  engine::RoutineHandle spawnCoroutine;
};
