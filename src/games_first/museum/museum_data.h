/*
 * Turns the sprite names of a lesson's JSON into the museum's pictures, dark shapes and living
 * pictures. All are built in the constructor; the getters lend references that last as long as
 * this object.
 */
#pragma once

#include "games_first/museum/museum_template.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::Museum {

// The three lists run in step, by picture index.
class MuseumData final : public BaseActivityData {
 public:
  explicit MuseumData(const engine::Json& json) : BaseActivityData(json) {
    for (const std::string& key : json["frameSprites"].Texts()) {
      frameSprites.push_back(engine::Sprite::Named(key));
      // Made from the sprite just added, so entry 2 here shows entry 2 of `frameSprites`.
      frameEndingObj.push_back(LivingPicture(frameSprites.back()));
    }
    // The names must follow the order of "frameSprites", as only the index ties a shape to its
    // picture.
    for (const std::string& key : json["frameDarkSprites"].Texts()) {
      frameDarkSprites.push_back(engine::Sprite::Named(key));
    }
  }

  const std::vector<engine::Sprite>& GetFrameSprites() const { return frameSprites; }
  const std::vector<engine::Sprite>& GetFrameDarkSprites() const { return frameDarkSprites; }
  const std::vector<engine::Template>& GetFrameEndingObj() const { return frameEndingObj; }

 private:
  std::vector<engine::Sprite> frameSprites, frameDarkSprites;
  std::vector<engine::Template> frameEndingObj;
};

}  // namespace TheTolvenzaCompany::Game::Museum
