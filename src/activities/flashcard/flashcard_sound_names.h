/*
 * Names the lesson's sounds: its music, a tap, the two scroll directions and the hint's swipe,
 * added to the shared names.
 */
#pragma once

#include "foundation/sound/sound_names.h"

namespace TheTolvenzaCompany::Flashcard {

struct FlashcardSoundNames final : SoundNames {
  static constexpr const char* BGM = "fc_bgm";
  static constexpr const char* Next = "fc_next";
  static constexpr const char* Pre = "fc_pre";
  static constexpr const char* Tap = "fc_tap";
  static constexpr const char* Swipe = "fc_swipe";
};

}  // namespace TheTolvenzaCompany::Flashcard
