/*
 * Keeps the mode for the end of a clip in the preferences and announces each change through a
 * static event.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/storage/prefs.h"

// What follows the end of a clip.
enum class VideoPlayerMode { Loop, NextPlay, Quit, Pause };

class VideoPlayerSettingInfo final {
 public:
  static VideoPlayerMode CurrentPlayerMode() {
    // The enumerator's position is what gets stored, so reordering the enum would change the
    // meaning of saved settings.
    const int stored = engine::Prefs::GetInt(PLAYER_MODE_KEY, static_cast<int>(VideoPlayerMode::NextPlay));
    return static_cast<VideoPlayerMode>(stored);
  }

  static void SetCurrentPlayerMode(VideoPlayerMode mode) {
    // Listeners run before the value is stored: one that calls CurrentPlayerMode here still reads
    // the old mode.
    OnChangePlayerMode.Invoke(mode);
    engine::Prefs::SetInt(PLAYER_MODE_KEY, static_cast<int>(mode));
    engine::Prefs::Save();
  }

  static inline engine::Event<VideoPlayerMode> OnChangePlayerMode;

 private:
  static constexpr const char* PLAYER_MODE_KEY = "VideoPlayerMode";
};
