/*
 * Holds the keys under which the book's controller asks its `SoundData` for clips: `BGM` through
 * `GetBGMClip`, and `Page`, `Pop` and `Finger` through `GetSFXClip`.
 */
#pragma once

#include "foundation/sound/sound_names.h"

namespace TheTolvenzaCompany::Ebook {

struct EbookSoundName final : SoundNames {
  static constexpr const char* BGM = "eb_bgm";
  static constexpr const char* Page = "eb_page";
  static constexpr const char* Pop = "eb_pop";
  static constexpr const char* Finger = "eb_swipe";
  static constexpr const char* Right = "shadow_right";
  static constexpr const char* User = "shadow_user";
  static constexpr const char* Wrong = "shadow_wrong";
};

}  // namespace TheTolvenzaCompany::Ebook
