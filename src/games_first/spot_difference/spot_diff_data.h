/*
 * Reads the pictures for the spot-the-difference game from JSON. Each of four lists belongs to one
 * slot, and the game draws one picture from a list when its slot is in use. The scenery is a
 * single sprite for both sides.
 */
#pragma once

#include "engine/drawing/sprite.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::SpotDiff {

// What may appear in each of the four slots, and the scenery that both pictures show.
class SpotDiffData final : public BaseActivityData {
 public:
  using Sprites = std::vector<engine::Sprite>;

  explicit SpotDiffData(const engine::Json& json)
      : BaseActivityData(json),
        lstGFN(Read(json["lstGFN"])),
        lstOcto(Read(json["lstOcto"])),
        lstTurtle(Read(json["lstTurtle"])),
        lstWhale(Read(json["lstWhale"])),
        scenery(engine::Sprite::Named(json["scenery"].Text())) {}

  // SetDiff takes the four lists in this order as slots 0 to 3, so each list's pictures must suit
  // the place of its slot.
  const Sprites& GetLstGFN() const { return lstGFN; }
  const Sprites& GetLstOcto() const { return lstOcto; }
  const Sprites& GetLstTurtle() const { return lstTurtle; }
  const Sprites& GetLstWhale() const { return lstWhale; }
  const engine::Sprite& GetScenery() const { return scenery; }

 private:
  // Resolves the names in their JSON order; an empty list gives no sprites.
  static Sprites Read(const engine::Json& keys) {
    Sprites sprites;
    for (const std::string& key : keys.Texts()) sprites.push_back(engine::Sprite::Named(key));
    return sprites;
  }

  Sprites lstGFN, lstOcto, lstTurtle, lstWhale;
  engine::Sprite scenery;
};

}  // namespace TheTolvenzaCompany::Game::SpotDiff
