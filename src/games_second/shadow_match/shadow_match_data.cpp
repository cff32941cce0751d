#include "games_second/shadow_match/shadow_match_data.h"

#include "games_second/shadow_match/shadow_match_template.h"

namespace TheTolvenzaCompany::Game::ShadowMatch {

ShadowMatchData::ShadowMatchData(const engine::Json& json) : BaseActivityData(json), correctAnswerMotion(Applause()) {
  for (int place = 0; const Word& word : ReadWords(json["pictures"])) {
    originalSprites.push_back(Puppet(word, place));
    targetSprites.push_back(PuppetTarget(word, place));
    finalSprites.push_back(BowingPuppet(word, place++));
    shadowImages.push_back(word.Shadow());
  }
  // A shadow is found by a part of its name, so "cat" has to come before "caterpillar".
  std::ranges::sort(shadowImages, {}, [](const engine::Sprite& shadow) { return shadow.Name().size(); });
}

}  // namespace TheTolvenzaCompany::Game::ShadowMatch
