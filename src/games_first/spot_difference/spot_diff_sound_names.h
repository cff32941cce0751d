/*
 * Names the sounds of the spot-the-difference game, on top of those inherited from SoundNames.
 * Both the game and the clips' sound component use them.
 */
#pragma once

#include "foundation/sound/sound_names.h"

namespace TheTolvenzaCompany::Game::SpotDiff {

struct SpotDiffSoundNames final : SoundNames {
  static constexpr const char* Bgm = "spot_bgm";
  static constexpr const char* Right = "spot_right";
  static constexpr const char* Wrong = "spot_wrong";
  static constexpr const char* Heart = "spot_heart";
  static constexpr const char* User = "spot_user";
  static constexpr const char* Curtain = "spot_curtain";
  static constexpr const char* Gfn = "spot_gubblefin";
  // Followed by a number from 1.
  static constexpr const char* Cd = "spot_cd";
  // Played as a voice, not as an effect.
  static constexpr const char* Intro = "g_11";
};

}  // namespace TheTolvenzaCompany::Game::SpotDiff
