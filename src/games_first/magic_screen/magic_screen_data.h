/*
 * Reads from JSON the template keys of the ending scenes and the brush picture used to erase the
 * mist.
 */
#pragma once

#include "engine/assets/assets.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::MagicScreen {

class MagicScreenData final : public BaseActivityData {
 public:
  explicit MagicScreenData(const engine::Json& json)
      : BaseActivityData(json),
        lstEnding(json["lstEnding"].Texts()),
        brushTex(engine::Sprite::Named(json["brushTex"].Text())) {}

  // The keys of the two scenes' templates.
  const std::vector<std::string>& GetLstEnding() const { return lstEnding; }
  const engine::TexturePtr& GetBrushTex() const { return brushTex.GetTexture(); }

 private:
  // The game picks entry 0 or 1 with a checked access, so fewer than two keys would throw.
  std::vector<std::string> lstEnding;
  engine::Sprite brushTex;
};

}  // namespace TheTolvenzaCompany::Game::MagicScreen
