/*
 * Gives the clip names of the fruit tracing game as compile-time strings, so that the code that
 * asks for a sound shares one spelling. TracingObjectController::NameVoice chooses among the
 * FRUITS names by the name of the fruit object. Every constant is static, so the class is used by
 * its name and needs no instance.
 */
#pragma once

#include "foundation/sound/sound_names.h"

class TracingHabitSoundNames final : public SoundNames {
 public:
  static constexpr const char* BGM = "tracing_fruit_bgm";
  static constexpr const char* OPEN = "cut fruits_slice";
  static constexpr const char* START = "tracing_fruit_";
  static constexpr const char* TRANS = "tracing_fruit_trans";
  static constexpr const char* POPUP = "tracing_fruit_02";
  static constexpr const char* APPEAR = "tracing_fruit_appear";
  static constexpr const char* TOOL_APPEAR = "tracing_fruit_tool_appear";
  /* Ends in an underscore, unlike the full names around it; the touch sound is asked for with a
     number, TracingObjectController::soundIndex. */
  static constexpr const char* TRACING_TOUCH = "tracing_fruit_touch_";
  static constexpr const char* TRACING_DONE = "tracing_fruit_done";
  static constexpr const char* TRACING_ENDING = "tracing_fruit_ending";
  static constexpr const char* OUT = "tracing_fruit_out";
  static constexpr const char* END_01 = "tracing_fruit_end_01";
  static constexpr const char* END_02 = "tracing_fruit_end_02";
  /* The spaces belong to the names, both after "cut" and inside "dragon fruit" or "bell pepper".
     The compiler checks none of this spelling. */
  static constexpr const char* FRUITS_APPLE = "cut fruits_apple";
  static constexpr const char* FRUITS_AVO = "cut fruits_avocado";
  static constexpr const char* FRUITS_CARROT = "cut fruits_carrot";
  static constexpr const char* FRUITS_CUS = "cut fruits_cucumber";
  static constexpr const char* FRUITS_DRAG = "cut fruits_dragon fruit";
  static constexpr const char* FRUITS_EGG = "cut fruits_eggplant";
  static constexpr const char* FRUITS_KIWI = "cut fruits_kiwi";
  static constexpr const char* FRUITS_LEMON = "cut fruits_lemon";
  static constexpr const char* FRUITS_MANGO = "cut fruits_mango";
  static constexpr const char* FRUITS_MUSG = "cut fruits_mushroom";
  static constexpr const char* FRUITS_ORANGE = "cut fruits_orange";
  static constexpr const char* FRUITS_PEAR = "cut fruits_pear";
  static constexpr const char* FRUITS_PEPER = "cut fruits_bell pepper";
  static constexpr const char* FRUITS_PINE = "cut fruits_pineapple";
  static constexpr const char* FRUITS_TOMATO = "cut fruits_tomato";
};
