/*
 * Names the sounds and voices of the wiping game.
 */
#pragma once

#include "foundation/sound/sound_names.h"

namespace TheTolvenzaCompany::Game::MagicScreen {

struct MagicScreenSoundNames final : SoundNames {
  static constexpr const char* BGM = "magic_bgm";
  static constexpr const char* Star = "magic_star";
  static constexpr const char* Towel = "magic_towel";
  static constexpr const char* Wipe = "magic_wipe";
  static constexpr const char* Light = "magic_light";
  static constexpr const char* Done = "magic_done";
  static constexpr const char* End1 = "magic_end1";
  static constexpr const char* End2 = "magic_end2";
  static constexpr const char* Open = "magic_open";
  static constexpr const char* Breath = "magic_breath";
  static constexpr const char* User = "magic_user";
  // The game waits for the full length of the `Intro2` and `Title` clips, so replacing either one
  // changes its pace. `Intro1` instead plays while the opening is still running.
  static constexpr const char* Intro1 = "g_16";
  static constexpr const char* Intro2 = "g_17";
  static constexpr const char* Title = "t_05";
};

}  // namespace TheTolvenzaCompany::Game::MagicScreen
