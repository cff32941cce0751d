#pragma once

#include <vector>

#include "engine/objects/template.h"
#include "lessons/data/subject.h"

// The pieces that a run's data puts together.
namespace car_run {

// The car's two painted parts in each target's colour; both empty for a car that gets stickers.
struct Paints {
  std::vector<engine::Sprite> bodies, spoilers;
};

// Where a layer of scenery stands, how fast it passes, and its sorting order.
struct Depth {
  float y;
  float speed;
  int order;
};
inline constexpr Depth kHighClouds{670, 600, -19}, kClouds{560, 400, -18}, kDistant{500, 500, -17},
    kBack{370, 800, -16}, kRoadside{345, 1500, -14}, kFloor{0, 1500, -13}, kNear{-650, 2100, 20};

engine::Template Car(const Paints& paints);
engine::Template PictureTarget(const Word& word, int index);
engine::Template PicturePopup(const Word& word);
engine::Template Puddle();
engine::Template ThunderCloud();
engine::Template CloudCurtain();
engine::Template Rainbow(const Paints& paints);
engine::Template RouteMap(const std::vector<engine::Sprite>& pictures);
engine::Template Road(const std::string& tile);
engine::Template Finish();
std::vector<engine::Template> Scenery(const engine::Json& sprites, Depth depth);

void RegisterCarRun();

}  // namespace car_run
