#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"

namespace engine {

struct MixerGroup {
  std::string name;
  std::shared_ptr<const MixerGroup> parent;
  float decibels = 0;

  // Its own and its parents' together, as a factor.
  float Gain() const;
};

// {"type": "AudioMixer", "groups": ["Master", "BGM", "SFX"]}: the first group holds the others. Each
// exposes its volume as the parameter of its name followed by "Volume".
class AudioMixer final : public DataAsset {
 public:
  explicit AudioMixer(const Json& json);

  const std::vector<std::shared_ptr<MixerGroup>>& Groups() const { return _groups; }
  // False when there is no such parameter.
  bool SetFloat(const std::string& parameter, float decibels);

 private:
  std::vector<std::shared_ptr<MixerGroup>> _groups;
};

}  // namespace engine
