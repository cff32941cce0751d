#pragma once

#include <algorithm>
#include <string>

#include "foundation/sound/sound_data.h"

// Instructions and praise come in the contents language. Empty for a name that is neither.
inline engine::AudioClip SpokenClip(const LocSoundData& voices, const std::string& name) {
  const auto& clips = voices.GetList();
  const auto clip = std::ranges::find(clips, name, &engine::AudioClip::Name);
  return clip == clips.end() ? engine::AudioClip() : *clip;
}
