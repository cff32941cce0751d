/*
 * Builds a two-level tree of volume groups from JSON and turns their decibels into factors.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {

// Decibels add up as factors multiply: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01.
float MixerGroup::Gain() const { return std::pow(10.f, decibels / 20) * (parent ? parent->Gain() : 1); }

AudioMixer::AudioMixer(const Json& json) {
  for (const std::string& name : json["groups"].Texts()) {
    _groups.push_back(std::make_shared<MixerGroup>(MixerGroup{name, _groups.empty() ? nullptr : _groups.front()}));
  }
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  for (const auto& group : _groups) {
    if (parameter != group->name + "Volume") continue;
    group->decibels = decibels;
    return true;
  }
  return false;
}

}  // namespace engine
