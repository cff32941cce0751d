/*
 * Names the shadow game's music, effects and spoken intro as compile-time constants, beside the
 * names inherited from SoundNames.
 */
#pragma once

#include "foundation/sound/sound_names.h"

class ShadowMatchSoundName final : public SoundNames {
 public:
  static constexpr const char* BGM = "shadow_bgm";
  static constexpr const char* Puzzle = "shadow_puzzle";
  static constexpr const char* Touch = "shadow_touch";
  static constexpr const char* Right = "shadow_right";
  static constexpr const char* User = "shadow_user";
  static constexpr const char* Wrong = "shadow_wrong";
  static constexpr const char* Intro = "g_19";
};
