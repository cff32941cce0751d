#pragma once

#include <string>

#include "foundation/sound/sound_names.h"

class GiantTapSoundNames final : public SoundNames {
 public:
  static constexpr const char* BGM = "00.bgm";
  static constexpr const char* INTRO = "01.intro";
  static constexpr const char* TRANS = "01.trans";
  static constexpr const char* OCTOPUS = "01.octopus";
  static constexpr const char* TUTORIAL = "02.tutorial";
  static constexpr const char* COUNTDOWN = "02.countdown";
  static constexpr const char* COUNTDOWN_OUT = "02.countdown_out";
  static constexpr const char* TOUCH = "03.touch_";
  static constexpr const char* FEVER = "03.fever";
  static constexpr const char* FEVER_SIREN = "03.fever_siren";
  static constexpr const char* LEADING = "03.leading_voice";
  static constexpr const char* OPEN_CLAM = "04.open";
  static constexpr const char* OPEN = "04.open_";
  static constexpr const char* WARNING = "04.warning";
  static constexpr const char* SUCCESS_GFN = "05.success_gfn";
  static constexpr const char* SUCCESS_BUBBLE = "05.success_bubble";
  static constexpr const char* SUCCESS_CLOSE = "05.success_close";
  static constexpr const char* SUCCESS_OCTOPUS = "05.success_octopus";
  static constexpr const char* FAIL_OCTOPUS = "05.fail_octopus";
  static constexpr const char* FAIL_GFN = "05.fail_gfn";
  static constexpr const char* User = "gc_user";
  static constexpr const char* TUTORIAL_VOICE = "g_23";
  static constexpr const char* FEVER_VOICE = "g_22";

  static std::string GetCharFromIndex(int index) {
    return {index >= 0 && index < 25 ? static_cast<char>('a' + index) : 'z'};
  }
  static std::string GetTouchAlphabet(int index) { return TOUCH + GetCharFromIndex(index); }
  static std::string GetOpenAlphabet(int index) { return OPEN + GetCharFromIndex(index); }
};
