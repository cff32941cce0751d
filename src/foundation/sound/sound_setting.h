/*
 * Holds three volume levels for the whole program and announces each change through an event. The
 * levels live in memory only and start at 0, with no event for that starting value.
 */
#pragma once

#include <algorithm>

#include "engine/core/event.h"

namespace Kestrowind::Util {

// Volumes in decibels. The sound service passes each change on to the mixer.
class SoundSetting final {
 public:
  static constexpr float MIN_VOLUME = -80;
  static constexpr float MAX_VOLUME = 20;

  static float MasterVolume() { return m_masterVolume; }
  static float BGMVolume() { return m_bgmVolume; }
  static float SFXVolume() { return m_sfxVolume; }
  // The clamped level is stored before listeners run, so a listener reading it back sees the value
  // it was given. Setting 35 stores and sends 20. Setting the same level again still sends an
  // event.
  static void SetMasterVolume(float volume) { onChangeMasterVol.Invoke(m_masterVolume = Clamped(volume)); }
  static void SetBGMVolume(float volume) { onChangeBGMVol.Invoke(m_bgmVolume = Clamped(volume)); }
  static void SetSFXVolume(float volume) { onChangeSFXVol.Invoke(m_sfxVolume = Clamped(volume)); }

  static inline engine::Event<float> onChangeMasterVol, onChangeBGMVol, onChangeSFXVol;

 private:
  static float Clamped(float volume) { return std::clamp(volume, MIN_VOLUME, MAX_VOLUME); }

  static inline float m_masterVolume = 0, m_bgmVolume = 0, m_sfxVolume = 0;
};

}  // namespace Kestrowind::Util
