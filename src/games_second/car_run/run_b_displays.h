#pragma once

#include <vector>

#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/object.h"

class RunB_CarController final : public engine::Component {
 public:
  void SetFxColor(engine::Color color) const;

  std::vector<engine::Ref<engine::SpriteRenderer>> listFxSR;
};

// Shows the targets in the order in which they will come.
class RunB_MapController final : public engine::Component {
 public:
  void SetMap(const std::vector<int>& sequence) const;

  std::vector<engine::Sprite> listTargetSprite;
  std::vector<engine::Ref<engine::SpriteRenderer>> listMapItemSR;
};

// The ride over the rainbow.
class RunB_RainbowController final : public engine::Component {
 public:
  // The car still has the colour of the previous target.
  void SetRainbowItem(int itemIndex, int previousIndex) const;

  std::vector<engine::Sprite> list_car_color_1, list_car_color_2;
  engine::Ref<engine::SpriteRenderer> carSR_1, carSR_2;
};

// Sounds for animation events.
class RunB_AnimObjSound final : public engine::Component {
 public:
  void PlayTutorialSound();
  void PlayMapSound();
};
