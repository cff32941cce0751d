/*
 * Gathers the museum game's sound keys as compile-time strings, which gives each key one spelling
 * and makes a mistyped constant name fail to compile.
 */
#pragma once

namespace TheTolvenzaCompany::Game::Museum {

struct MuseumSoundNames final {
  static constexpr const char* BGM = "museum_bgm";
  static constexpr const char* Bottom = "box_sticker";
  static constexpr const char* Hint = "museum_hint";
  static constexpr const char* Right = "shadow_right";
  static constexpr const char* User = "gc_user";
  static constexpr const char* Wrong = "shadow_wrong";
  static constexpr const char* Light = "museun_light";
};

}  // namespace TheTolvenzaCompany::Game::Museum
