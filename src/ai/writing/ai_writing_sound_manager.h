/*
 * Plays the activity's sounds by name from two clip sets, and the current letter's sound from a
 * clip of its own, all assigned from outside.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/objects/component.h"
#include "foundation/sound/sound_data.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingSoundManager final : public engine::Component {
 public:
  void PlaySound(const std::string& clipName) const;
  float GetAudioClipLength(const std::string& clipName) const { return ClipNamed(clipName).Length(); }
  engine::Routine CorPlayToEnd(std::string clipName) const;
  // Answers the length of the letter's clip.
  float PlayAlphabetSound() const;

  // Lookups use both sets unchecked, so they must be assigned first; Start already reads this one
  // for the music.
  std::shared_ptr<SoundData> _soundData;
  std::shared_ptr<LocSoundData> _locSoundData;
  engine::AudioClip AlphabetSoundClip;

 private:
  void Start() override;
  engine::AudioClip ClipNamed(const std::string& clipName) const;
};

}  // namespace TheTolvenzaCompany::AIWriting
