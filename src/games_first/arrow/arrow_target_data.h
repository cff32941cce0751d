#pragma once

#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"

struct Arrow_WordList {
  std::vector<engine::Sprite> listWord;
};

// Each list has an entry for every letter. Missing, it reads as empty.
struct Arrow_TargetData {
  explicit Arrow_TargetData(const engine::Json& json)
      : TargetSpeed(json["targetSpeed"].FloatOr(0)),
        ListTargetNormalImage(engine::Assets::Sprites(json["listTargetNormalImage"])) {
    for (const auto& words : json["listTargetLowImage"].Items())
      ListTargetLowImage.push_back({engine::Assets::Sprites(words["listWord"])});
    for (const auto& words : json["listTargetHighImage"].Items())
      ListTargetHighImage.push_back({engine::Assets::Sprites(words["listWord"])});
  }

  // Canvas units a second.
  float TargetSpeed;
  std::vector<engine::Sprite> ListTargetNormalImage;
  std::vector<Arrow_WordList> ListTargetLowImage, ListTargetHighImage;
};
