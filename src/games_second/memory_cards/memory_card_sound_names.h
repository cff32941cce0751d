/*
 * Names the card game's music and effects as compile-time constants, so that a mistyped name fails
 * to compile; the names that SoundNames declares are inherited beside them.
 */
#pragma once

#include "foundation/sound/sound_names.h"

struct MemoryCardSoundNames final : SoundNames {
  static constexpr const char* BGM = "memory_bgm";
  static constexpr const char* Tray = "memory_tray";
  static constexpr const char* FlipAll = "memory_card";
  static constexpr const char* FindParis = "g_20";
  static constexpr const char* Touch = "memory_tap";
  static constexpr const char* Right = "memory_right";
  static constexpr const char* Wrong = "memory_wrong";
  static constexpr const char* User = "memory_user";
};
