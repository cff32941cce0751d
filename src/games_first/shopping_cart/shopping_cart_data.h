/*
 * Reads the shopping cart game's three picture lists from JSON when it is constructed, and lends
 * them out as const references.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::ShoppingCart {

class ShoppingCartData final : public BaseActivityData {
 public:
  using Sprites = std::vector<engine::Sprite>;

  explicit ShoppingCartData(const engine::Json& json)
      : BaseActivityData(json),
        itemSprites(engine::Assets::Sprites(json["itemSprites"])),
        wrongItemSprites(engine::Assets::Sprites(json["wrongItemSprites"])),
        itemPanelSprites(engine::Assets::Sprites(json["itemPanelSprites"])) {}

  // An item's index here also selects its panel picture and its voice, so the three must keep the
  // same order.
  const Sprites& GetItemSprites() const { return itemSprites; }
  // CheckName knows a decoy by its sprite's name, which must contain milk, seaweed or yogurt.
  const Sprites& GetWrongItemSprites() const { return wrongItemSprites; }
  // The shopping list's pictures, in the order of the items.
  const Sprites& GetItemPanelSprites() const { return itemPanelSprites; }

 private:
  Sprites itemSprites, wrongItemSprites, itemPanelSprites;
};

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
