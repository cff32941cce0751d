#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"

// Small components for the events of a page's animations.
namespace TheTolvenzaCompany::Ebook {

class RandomEvents final : public engine::Component {
 public:
  void PlayRandomEffectSound();

  std::vector<engine::AudioClip> lstAudioClips;
};

class EnableSoundEffect final : public engine::Component {
 public:
  void SoundPlay();

  engine::AudioClip audioClip;
};

class animation final : public engine::Component {
 public:
  // Lets the sun shine behind "ch_gfn".
  void specialAnimation();
  void PlaySwipeSound();
};

class octoAnimation final : public engine::Component {
 public:
  // Bursts the stars beside "ch_octopus".
  void showSpecialAnimation();
};

}  // namespace TheTolvenzaCompany::Ebook
