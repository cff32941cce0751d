/*
 * Reads the item pictures and the swimmers' templates from the lesson's JSON once and hands them
 * out by const reference, so a caller that keeps such a reference must not outlive the data.
 */
#pragma once

#include "engine/drawing/sprite.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/data/required_field.h"

namespace TheTolvenzaCompany::Game::Fishing {

class FishingGameData final : public BaseActivityData {
 public:
  explicit FishingGameData(const engine::Json& json)
      : BaseActivityData(json),
        itemSprites(engine::Assets::Sprites(json["itemSprites"])),
        objs(ReadTemplates(json["objs"])) {}

  const std::vector<engine::Sprite>& GetItemSprites() const { return itemSprites; }
  // The bubble, and then the creatures.
  const std::vector<engine::Template>& GetObjs() const { return objs; }

 private:
  std::vector<engine::Sprite> itemSprites;
  std::vector<engine::Template> objs;
};

}  // namespace TheTolvenzaCompany::Game::Fishing
