/*
 * Fills the scenery at the start and keeps its layers supplied while the car drives. SpawnStartObj
 * places the first pieces; StartSpawn then starts one CorSpawnLayer routine per layer, which adds
 * random pieces beyond the right edge until the game ends. The shape game gets two layers more.
 */
#include "games_second/car_run/run_b_bg_controller.h"

#include "engine/core/random.h"
#include "games_second/car_run/game_run_car.h"

using namespace engine;

void RunB_BgController::SpawnStartObj() const {
  const auto game = GameRunCar::Instance();
  const RunCarData& data = game->Data();
  for (const auto* layer : {&data.GetBgObjList(), &data.GetBgBackObjList(), &data.GetBgCloudTopObjList()})
    Instantiate(layer->at(0), Bg_obj_parent);
  const Ref<Object> cloud = Instantiate(data.GetBgCloudObjList().at(0), Bg_obj_parent);
  cloud->SetLocalPosition({600, cloud->LocalPosition().y});

  const auto layFloor = [&](const Ref<Object>& parent, float x) {
    Instantiate(data.GetBgFloorObjList().at(Random::Range(0, 3)), parent)->SetLocalPosition({x, 0});
  };
  layFloor(Bg_floor_top_parent, 700);
  layFloor(Bg_floor_mid_parent, 0);
  layFloor(Bg_floor_bot_parent, 300);
  if (game->IsShape()) Instantiate(data.GetBgCloserangeList().at(0), Owner().Parent());
}

void RunB_BgController::StartSpawn(bool isShape) {
  const RunCarData& data = GameRunCar::Instance()->Data();
  std::vector<Layer> layers{{data.GetBgObjList(), Bg_obj_parent},
                            {data.GetBgBackObjList(), Bg_obj_parent},
                            {data.GetBgCloudObjList(), Bg_obj_parent, 2},
                            {data.GetBgCloudTopObjList(), Bg_obj_parent},
                            {data.GetBgFloorObjList(), Bg_floor_top_parent, 4.5f},
                            {data.GetBgFloorObjList(), Bg_floor_mid_parent, 6.87f, 10.37f},
                            {data.GetBgFloorObjList(), Bg_floor_bot_parent, 5.93f, 6.43f}};
  if (isShape) {
    // These hang beside the scenery, not inside it, so CorEndGame has to bring them under it for
    // the finish.
    layers.push_back({data.GetBgCloserangeList(), Owner().Parent(), 2, 4, 2});
    layers.push_back({data.GetBgDistantList(), &Owner()});
  }
  // The routine takes its layer by value, since the list here is gone once StartSpawn returns.
  for (Layer& layer : layers) StartRoutine(CorSpawnLayer(std::move(layer)));
}

Routine RunB_BgController::CorSpawnLayer(Layer layer) {
  const auto game = GameRunCar::Instance();
  while (!game->IsGameEnd()) {
    const Ref<Object> piece = Instantiate(Random::Pick(layer.templates), layer.parent);
    piece->SetPosition({GameRunCar::SpawnPosX() + layer.offset, piece->Position().y});
    // Time spent halted doesn't count; otherwise pieces would pile up at the edge while the car
    // stands.
    co_await game->DriveFor(layer.gap + Random::Between(0, layer.gapSpread));
  }
}
