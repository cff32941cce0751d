/*
 * Gathers the sound keys of the fishing game, so that callers pass a constant and not a loose
 * string.
 */
#pragma once

#include "foundation/sound/sound_names.h"

namespace TheTolvenzaCompany::Game::Fishing {

struct FishingSoundNames final : SoundNames {
  static constexpr const char* Bgm = "fishing_bgm";
  static constexpr const char* Arrow = "fishing_arrow";
  static constexpr const char* Bubble = "fishing_bubble";
  static constexpr const char* Check = "fishing_check";
  static constexpr const char* Down = "fishing_down";
  static constexpr const char* Item = "fishing_item";
  static constexpr const char* Pop = "fishing_pop";
  static constexpr const char* Right = "fishing_right";
  static constexpr const char* Up = "fishing_up";
  static constexpr const char* User = "fishing_user";
  // Wrong1 and Wrong2 come from the out clips of octo and puffer, by the numbers 0 and 1. Wrong3
  // is played directly by Catched when a fishing_fish gets away.
  static constexpr const char* Wrong1 = "fishing_wrong1";
  static constexpr const char* Wrong2 = "fishing_wrong2";
  static constexpr const char* Wrong3 = "fishing_wrong3";
  static constexpr const char* Opening = "g_03";
  static constexpr const char* Intro = "g_04";
};

}  // namespace TheTolvenzaCompany::Game::Fishing
