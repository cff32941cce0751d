#pragma once

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::Maze {

// The card whose id is k has the picture and the voice at k - 1.
class MemoryCardGameData final : public BaseActivityData {
 public:
  explicit MemoryCardGameData(const engine::Json& json)
      : BaseActivityData(json),
        cards(json["cards"].Texts()),
        pictures(engine::Assets::Sprites(json["pictures"])),
        audios(engine::Assets::Clips(json["audios"])),
        cardBgSprites(engine::Assets::Sprites(json["cardBgSprites"])) {}

  // The keys of the faces' templates.
  const std::vector<std::string>& GetCards() const { return cards; }
  const std::vector<engine::Sprite>& Pictures() const { return pictures; }
  const std::vector<engine::AudioClip>& Audios() const { return audios; }
  const std::vector<engine::Sprite>& CardBgSprites() const { return cardBgSprites; }

 private:
  std::vector<std::string> cards;
  std::vector<engine::Sprite> pictures;
  std::vector<engine::AudioClip> audios;
  std::vector<engine::Sprite> cardBgSprites;
};

}  // namespace TheTolvenzaCompany::Game::Maze
