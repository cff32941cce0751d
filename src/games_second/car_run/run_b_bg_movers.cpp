/*
 * Moves scenery to the left while the game is playing, with every step scaled by the game's
 * TravelTime. Single pieces end or wrap at the left edge, while the strip reuses its tiles in a
 * ring.
 */
#include "games_second/car_run/run_b_bg_movers.h"

#include "games_second/car_run/game_run_car.h"

using namespace engine;

void RunB_BgObjController::Start() {
  bgData->LeftPosX = -GameRunCar::SpawnPosX();
  leftX = 1 - Owner().Get<SpriteRenderer>()->WorldBounds().Width();
}

void RunB_BgObjController::Update() {
  const auto game = GameRunCar::Instance();
  if (!game->IsPlaying()) return;
  Owner().SetLocalPosition(Owner().LocalPosition() - Vec3{bgData->MoveSpeed * game->TravelTime(), 0});
  // Once the game has ended, pieces still drift but are no longer removed or sent back to the
  // right.
  if (game->IsGameEnd()) return;
  const Vec3 place = Owner().Position();
  if (type == ENUM_OBJ_TYPE::MOVE && place.x <= leftX) Owner().SetPosition({-leftX, place.y});
  if (type == ENUM_OBJ_TYPE::DEFAULT && place.x <= bgData->LeftPosX) Destroy(&Owner());
}

void RunB_ScrollingBgObj::Update() {
  const auto game = GameRunCar::Instance();
  if (!game->IsPlaying()) return;
  for (const Ref<Object>& tile : backgrounds) tile->Translate({-moveSpeedSprite * game->TravelTime(), 0});
  if (backgrounds[leftIndex]->Position().x >= -imageWidth) return;
  backgrounds[leftIndex]->SetPosition(backgrounds[rightIndex]->Position() + Vec3{imageWidth, 0});
  // The tile just moved is now the rightmost and its successor the leftmost. With three tiles,
  // left 0 and right 2 become left 1 and right 0.
  rightIndex = std::exchange(leftIndex, (leftIndex + 1) % backgrounds.size());
}
