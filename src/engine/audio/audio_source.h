#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace engine {

struct MixerGroup;
class Voice;

// Plays one clip at a time. Its position follows the clock, whatever the time scale, with or without a sound device.
class AudioSource final : public Component {
 public:
  // Raised for every clip that starts anywhere.
  static Event<const AudioClip&>& Played();

  const AudioClip& GetClip() const { return _clip; }
  // Stops what is playing.
  void SetClip(AudioClip clip);

  // Goes on after a pause, and else starts from the beginning.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip; its whole length once it has played to the end.
  float Position() const;

  float volume = 1;
  bool loop = false;
  bool mute = false;
  std::shared_ptr<const MixerGroup> outputGroup;

 private:
  enum class State { Stopped, Playing, Paused };

  void LateUpdate() override;
  void OnDisable() override { Stop(); }
  double Elapsed() const;

  AudioClip _clip;
  State _state = State::Stopped;
  double _startedAt = 0;
  double _pausedAfter = 0;
  std::shared_ptr<Voice> _voice;
};

}  // namespace engine
