/*
 * Holds the sound keys of the counting game, with the spoken numbers composed on demand.
 */
#pragma once

#include <string>

#include "foundation/sound/sound_names.h"

struct CountingSoundNames final : SoundNames {
  static constexpr const char* BGM = "bus_bgm";
  static constexpr const char* ARRIVE = "bus_arrive";
  static constexpr const char* CORRECT = "bus_correct";
  static constexpr const char* IN = "bus_in";
  static constexpr const char* TRANS = "bus_trans";
  static constexpr const char* TUTORIAL = "bus_tutorial";
  /* A prefix that GetNumberVoice completes: 7 gives "bus_no_7". */
  static constexpr const char* VOICE_NUMBER = "bus_no_";

  static std::string GetNumberVoice(int number) { return VOICE_NUMBER + std::to_string(number); }
};
