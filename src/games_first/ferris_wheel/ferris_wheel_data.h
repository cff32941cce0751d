/*
 * Reads the ferris wheel's riders and sprites from the lesson's JSON once and hands them out by
 * const reference.
 */
#pragma once

#include "engine/drawing/sprite.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/data/required_field.h"

namespace TheTolvenzaCompany::Game::FerrisWheel {

class FerrisWheelData final : public BaseActivityData {
 public:
  using Sprites = std::vector<engine::Sprite>;
  using Templates = std::vector<engine::Template>;

  explicit FerrisWheelData(const engine::Json& json)
      : BaseActivityData(json),
        basketCharacters(ReadTemplates(json["basketCharacters"])),
        characters(ReadTemplates(json["characters"])),
        letterSprite(engine::Sprite::Named(json["letterSprite"].Text())),
        balloonSprites(engine::Assets::Sprites(json["balloonSprites"])),
        correctSprites(engine::Assets::Sprites(json["correctSprites"])),
        spritesBlack(engine::Assets::Sprites(json["spritesBlack"])),
        wrongSpritesBlack(engine::Assets::Sprites(json["wrongSpritesBlack"])) {}

  // The four riders seated, and then the friend who takes the basket that is left.
  const Templates& GetBasketCharacters() const { return basketCharacters; }
  // One is used per turn, so the list needs at least as many entries as the balloon sprites.
  const Templates& GetCharacters() const { return characters; }
  const engine::Sprite& GetLetterSprite() const { return letterSprite; }
  // A sprite's index here also picks its spoken word, so a new order in the data changes which
  // word is heard.
  const Sprites& GetBalloonSprites() const { return balloonSprites; }
  // Found by name: without one named like the balloon sprite, the filled basket gets an empty
  // picture.
  const Sprites& GetCorrectSprites() const { return correctSprites; }
  // Each name has to contain the name of its balloon sprite, because that is how a basket is
  // judged.
  const Sprites& GetSpritesBlack() const { return spritesBlack; }
  const Sprites& GetWrongSpritesBlack() const { return wrongSpritesBlack; }

 private:
  Templates basketCharacters, characters;
  engine::Sprite letterSprite;
  Sprites balloonSprites, correctSprites, spritesBlack, wrongSpritesBlack;
};

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
