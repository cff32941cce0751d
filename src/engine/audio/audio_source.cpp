/*
 * Keeps a clip's position by the unscaled clock and makes a voice follow it each late update.
 * State, start time and pause time alone decide the position, so it advances even without a voice.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/speakers.h"
#include "engine/core/time.h"

namespace engine {

Event<const AudioClip&>& AudioSource::Played() {
  static Event<const AudioClip&> played;
  return played;
}

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  if (!_clip) return;
  const bool resumes = std::exchange(_state, State::Playing) == State::Paused;
  // Moves the start back by what was already played: paused after 3 seconds and resumed at 10, it
  // counts from 7. The old voice is kept.
  _startedAt = Time::UnscaledNow() - (resumes ? _pausedAfter : 0);
  if (resumes) return;
  if (Voice::Audible()) _voice = std::make_shared<Voice>(Sound::Of(_clip));
  Played().Invoke(_clip);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  _pausedAfter = Elapsed();
  _state = State::Paused;
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _voice = nullptr;
}

double AudioSource::Elapsed() const {
  return _state == State::Playing ? Time::UnscaledNow() - _startedAt : _state == State::Paused ? _pausedAfter : 0;
}

// The state stays Playing after the clip has run out, so the length decides unless it loops.
bool AudioSource::IsPlaying() const { return _state == State::Playing && (loop || Elapsed() < _clip.Length()); }

float AudioSource::Position() const {
  const float length = _clip.Length();
  if (!loop || length <= 0) return std::min(static_cast<float>(Elapsed()), length);
  // Rounding to float could reach the full length, so a looping position is held just below it.
  return std::min(static_cast<float>(std::fmod(Elapsed(), length)), std::nextafter(length, 0.f));
}

void AudioSource::LateUpdate() {
  if (_voice)
    _voice->Follow(Elapsed(), mute ? 0 : volume * (outputGroup ? outputGroup->Gain() : 1), _state == State::Playing,
                   loop);
}

}  // namespace engine
