/*
 * Lists the puzzle's sound keys beside those inherited from `SoundNames`. `Intro` is spoken,
 * through `PlayVoice`; the others listed here go through `PlaySound` as music or effects.
 */
#pragma once

#include "foundation/sound/sound_names.h"

struct ScenePuzzleSoundNames final : SoundNames {
  static constexpr const char* BGM = "puzzle_bgm";
  static constexpr const char* Card = "puzzle_card";
  static constexpr const char* Ending = "puzzle_ending";
  static constexpr const char* Picture = "puzzle_picture";
  static constexpr const char* Right = "puzzle_right";
  static constexpr const char* Tap = "puzzle_tap";
  static constexpr const char* Wrong = "puzzle_wrong";
  static constexpr const char* User = "puzzle_user";
  static constexpr const char* Intro = "g_09";
};
