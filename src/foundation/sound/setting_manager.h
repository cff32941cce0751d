/*
 * Keeps two on/off switches as integers in memory and mirrors them to the preferences. Reads come
 * from the fields alone, so they give the defaults until `Awake` has loaded the stored values.
 */
#pragma once

#include "foundation/services/service_singleton.h"

// The parents' switches for music and effects.
class SettingManager final : public Kestrowind::Util::ServiceSingleton<SettingManager> {
 public:
  static constexpr const char* KEY_BGM_ENABLE = "forparents_bgm_enable";
  static constexpr const char* KEY_SOUNDEFFECT_ENABLE = "forparents_soundeffect_enable";

  // Only 1 counts as on; any other stored number reads as off.
  bool GetBGMSoundEnable() const { return _bgmSoundEnable == 1; }
  // The assignment turns the bool into 0 or 1, and that same value goes on to `Store`.
  void SetBGMSoundEnable(bool enable) { Store(KEY_BGM_ENABLE, _bgmSoundEnable = enable); }
  bool GetEffectSoundEnable() const { return _effectSoundEanble == 1; }
  void SetEffectSoundEnable(bool enable) { Store(KEY_SOUNDEFFECT_ENABLE, _effectSoundEanble = enable); }

 private:
  void Awake() override;
  static void Store(const char* key, int value);

  int _bgmSoundEnable = 1;
  int _effectSoundEanble = 1;
};
