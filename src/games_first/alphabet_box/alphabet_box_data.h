/*
 * Reads the pictures and box templates of one round from JSON, once, in the constructor.
 * `GameAlphabetBox` then reads them through getters that return references, valid only while this
 * object lives.
 */
#pragma once

#include "engine/drawing/sprite.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/data/required_field.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

class AlphabetBoxData final : public BaseActivityData {
 public:
  explicit AlphabetBoxData(const engine::Json& json)
      : BaseActivityData(json),
        boxAnims(ReadTemplates(json["boxAnims"])),
        alphabetSprite(engine::Sprite::Named(json["alphabetSprite"].Text())),
        correctSprites(engine::Assets::Sprites(json["correctSprites"])),
        wrongSprites(engine::Assets::Sprites(json["wrongSprites"])) {}

  // In shape order: the game takes element `shapeIndex - 1`, so shape 3 needs a third entry.
  const std::vector<engine::Template>& GetBoxAnims() const { return boxAnims; }
  const engine::Sprite& GetAlphabetSprite() const { return alphabetSprite; }
  // The order matters, since a picture's position here decides which voice is played for it.
  const std::vector<engine::Sprite>& GetCorrectSprites() const { return correctSprites; }
  const std::vector<engine::Sprite>& GetWrongSprites() const { return wrongSprites; }

 private:
  std::vector<engine::Template> boxAnims;
  engine::Sprite alphabetSprite;
  std::vector<engine::Sprite> correctSprites, wrongSprites;
};

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
