/*
 * Holds the keys by which the car run names its sounds, in addition to what it inherits from
 * SoundNames. Fixed sounds have a constant of their own, while the word of a target is composed
 * from a prefix and the target's index.
 */
#pragma once

#include <string>

#include "foundation/sound/sound_names.h"

class RunBSoundNames final : public SoundNames {
 public:
  // A prefix and not a whole key: GetShapeSound appends the index, so target 3 gives "drive_3".
  static constexpr const char* DRIVE_FIRST = "drive_";
  static constexpr const char* DRIVE_OPENING__SHAPE_GUIDE = "drive_shape_follow";
  static constexpr const char* DRIVE_OPENING__COLOR_GUIDE = "drive_color_follow";
  static constexpr const char* TUTORIAL = "drive_tutorial";
  static constexpr const char* BGM = "drive_bgm";
  static constexpr const char* CORRECT = "drive_correct";
  static constexpr const char* BEEP = "drive_beep";
  static constexpr const char* END = "drive_end";
  static constexpr const char* FAIL = "drive_fail";
  static constexpr const char* ITEM = "drive_item";
  static constexpr const char* MAP = "drive_map";
  static constexpr const char* POP = "drive_pop";
  static constexpr const char* STICKER = "drive_sticker";
  static constexpr const char* THUNDER = "drive_thunder";
  static constexpr const char* WATER = "drive_water";
  static constexpr const char* WRONG = "drive_wrong";

  // The word of a target.
  static std::string GetShapeSound(int index) { return DRIVE_FIRST + std::to_string(index); }
};
