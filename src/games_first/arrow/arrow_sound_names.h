/*
 * Names the arrow game's sounds: fixed ones as constants, and word effects and spoken reactions
 * through functions that put the name together at each call.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/sound/sound_names.h"

class ArrowSoundNames final : public SoundNames {
 public:
  static constexpr const char* BGM = "arrow_bgm";
  static constexpr const char* User = "arrow_user";
  static constexpr const char* OUT = "arrow_out";
  static constexpr const char* TARGET = "arrow_target";
  static constexpr const char* EFFECT = "arrow_effect";
  static constexpr const char* COUNTDOWN = "arrow_cd_01";
  static constexpr const char* COUNTDOWN_OUT = "arrow_cd_02";
  static constexpr const char* SHOOT = "arrow_shoot";
  static constexpr const char* CORRECT = "arrow_correct";
  static constexpr const char* WRONG = "arrow_wrong";
  static constexpr const char* RESULT = "arrow_result";
  static constexpr const char* ENDING = "arrow_ending";
  static constexpr const char* TUTORIAL_VOICE = "g_25";

  /* The picture's word completes the name: "ball" gives "arrow_ball". */
  static std::string GetTargetSFX(const std::string& name) { return ARROW + name; }
  /* The numbers start right after the tutorial's g_25, and those for wrong answers start at 29. */
  static std::string GetCorrectVoice() { return engine::Str("g_", engine::Random::Range(26, 29)); }
  static std::string GetWrongVoice() { return engine::Str("g_", engine::Random::Range(29, 32)); }
  /* 0 gives 'a' and 24 gives 'y'; 25, negative and larger values all give 'z'. */
  static char GetCharFromIndex(int index) { return index >= 0 && index < 25 ? static_cast<char>('a' + index) : 'z'; }

 private:
  static constexpr const char* ARROW = "arrow_";
};
