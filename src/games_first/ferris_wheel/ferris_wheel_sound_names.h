/*
 * Gathers the sound keys of the ferris wheel game, so that callers pass a constant and not a loose
 * string.
 */
#pragma once

#include "foundation/sound/sound_names.h"

struct FerrisWheelSoundNames final : SoundNames {
  static constexpr const char* BGM = "wheel_bgm";
  /* Repeated through the outro, spaced by the length of its own clip. */
  static constexpr const char* Done = "wheel_done";
  static constexpr const char* Letter = "wheel_letter";
  static constexpr const char* Move = "wheel_move";
  static constexpr const char* Right = "wheel_right";
  static constexpr const char* Touch = "wheel_touch";
  static constexpr const char* User = "wheel_user";
  static constexpr const char* Wrong = "wheel_wrong";
  static constexpr const char* Quillem = "wheel_quillem";
};
