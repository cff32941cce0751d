/*
 * Names the sounds of this game, for the clips and the game code alike. The text itself can
 * matter, as some code searches it to choose how a sound is played.
 */
#pragma once

#include "foundation/sound/sound_names.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

struct AlphabetBoxSoundNames final : SoundNames {
  // Must contain "bgm", by which `GameAlphabetBox::PlaySound` knows music from effects.
  static constexpr const char* BGM = "box_bgm";
  static constexpr const char* Intro = "box_intro";
  static constexpr const char* Item = "box_item";
  static constexpr const char* Open = "box_open";
  static constexpr const char* Right = "box_right";
  static constexpr const char* Trans = "box_trans";
  static constexpr const char* User = "box_user";
  static constexpr const char* Wrong = "box_wrong";
  static constexpr const char* Sticker = "box_sticker";
  static constexpr const char* Disappear = "box_disappear";
  static constexpr const char* Ending = "box_ending";
  static constexpr const char* Boom = "g_33";
  // Played as a voice, and its length sets how long the intro waits before the stickers appear.
  static constexpr const char* Opening = "g_34";
};

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
