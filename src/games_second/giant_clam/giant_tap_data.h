#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/data/required_field.h"

namespace TheTolvenzaCompany::Game::GiantTap {

// What all letters share. The sprite lists go by the letter's place in the alphabet.
class GiantTapData final : public engine::DataAsset {
 public:
  using Sprites = std::vector<engine::Sprite>;

  explicit GiantTapData(const engine::Json& json)
      : m_player(ReadTemplate(json["m_player"])),
        fx_bubble(ReadTemplate(json["fx_bubble"])),
        finger(ReadTemplate(json["finger"])),
        listGiantObj(ReadTemplates(json["listGiantObj"])),
        listAlphabet(engine::Assets::Sprites(json["listAlphabet"])),
        listAlphabetResult(engine::Assets::Sprites(json["listAlphabetResult"])),
        listAlphabetParticle_b_white(engine::Assets::Sprites(json["listAlphabetParticle_b_white"])),
        listAlphabetParticle_s_white(engine::Assets::Sprites(json["listAlphabetParticle_s_white"])),
        listAlphabetParticle_s_lime(engine::Assets::Sprites(json["listAlphabetParticle_s_lime"])),
        listAlphabetParticle_s_yellow(engine::Assets::Sprites(json["listAlphabetParticle_s_yellow"])) {}

  const engine::Template& GetPlayer() const { return Required(m_player, "GiantTap player is null"); }
  const engine::Template& GetFxBubble() const { return Required(fx_bubble, "GiantTap game fx_bubble is null"); }
  const engine::Template& GetFinger() const { return finger; }
  const std::vector<engine::Template>& GetGiantObj() const {
    return Required(listGiantObj, "GiantTap game giant obj list is null or zero");
  }
  const Sprites& GetAlphabet() const { return Required(listAlphabet, "GiantTap game alphabet list is null or zero"); }
  const Sprites& GetAlphabetResult() const {
    return Required(listAlphabetResult, "GiantTap game alphabet result list is null or zero");
  }
  const Sprites& GetAlphabetParticle_b_white() const {
    return Required(listAlphabetParticle_b_white, "GiantTap game alphabet b white particle list is null or zero");
  }
  const Sprites& GetAlphabetParticle_s_white() const {
    return Required(listAlphabetParticle_s_white, "GiantTap game alphabet s white particle list is null or zero");
  }
  const Sprites& GetAlphabetParticle_s_lime() const {
    return Required(listAlphabetParticle_s_lime, "GiantTap game alphabet s lime particle list is null or zero");
  }
  const Sprites& GetAlphabetParticle_s_yellow() const {
    return Required(listAlphabetParticle_s_yellow, "GiantTap game alphabet s yellow particle list is null or zero");
  }

 private:
  engine::Template m_player, fx_bubble, finger;
  std::vector<engine::Template> listGiantObj;
  Sprites listAlphabet, listAlphabetResult;
  Sprites listAlphabetParticle_b_white, listAlphabetParticle_s_white, listAlphabetParticle_s_lime,
      listAlphabetParticle_s_yellow;
};

class GiantClamData final : public BaseActivityData {
 public:
  explicit GiantClamData(const engine::Json& json)
      : BaseActivityData(json), data(engine::Assets::Data<GiantTapData>(json["data"])), letter(json["letter"].Text()) {}

  const std::shared_ptr<GiantTapData>& GetData() const { return data; }
  const std::string& GetLetter() const { return letter; }

 private:
  std::shared_ptr<GiantTapData> data;
  std::string letter;
};

}  // namespace TheTolvenzaCompany::Game::GiantTap
