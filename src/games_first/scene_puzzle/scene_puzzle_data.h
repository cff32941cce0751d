/*
 * Reads the puzzle's sprites and the name of its card template from a lesson's JSON. The lists are
 * filled at construction and lent out by reference.
 */
#pragma once

#include "engine/assets/assets.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::ScenePuzzle {

// The three lists go by character index.
class ScenePuzzleData final : public BaseActivityData {
 public:
  explicit ScenePuzzleData(const engine::Json& json)
      : BaseActivityData(json),
        listChBlack(engine::Assets::Sprites(json["listChBlack"])),
        listChColor(engine::Assets::Sprites(json["listChColor"])),
        cardChSprites(engine::Assets::Sprites(json["cardChSprites"])),
        cardPrefab(json["cardPrefab"].Text()) {}

  const std::vector<engine::Sprite>& GetListChBlack() const { return listChBlack; }
  const std::vector<engine::Sprite>& GetListChColor() const { return listChColor; }
  const std::vector<engine::Sprite>& GetCardChSprites() const { return cardChSprites; }
  // Looked up by name on each call, so the card template has to be registered by the time of the
  // deal, not when this data is built.
  engine::Template GetCardPrefab() const { return engine::Assets::Get<engine::Template>(cardPrefab); }

 private:
  std::vector<engine::Sprite> listChBlack, listChColor, cardChSprites;
  std::string cardPrefab;
};

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
