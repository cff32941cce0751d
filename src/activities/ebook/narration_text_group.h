#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace TheTolvenzaCompany::Ebook {

// Both texts at once, or one after the other.
enum class TextOrder { None, RL, LR };

// One page's narration.
struct AudioTextGroup {
  std::string rText, lText;
  engine::Color rTextColor, lTextColor;
  float audioDelay = 0;
  // One for each step; an empty one is a silent step.
  std::vector<engine::AudioClip> audioClips;
  TextOrder textOrder = TextOrder::None;
};

class NarrationTextGroup final : public engine::DataAsset {
 public:
  explicit NarrationTextGroup(const engine::Json& pages);

  int GetGroupCount() const { return static_cast<int>(textGroups.size()); }
  const std::vector<AudioTextGroup>& GetAudioTextList() const { return textGroups; }
  // Null outside the book.
  const AudioTextGroup* GetAudioTextGroup(int index) const {
    return index >= 0 && index < GetGroupCount() ? &textGroups[index] : nullptr;
  }

 private:
  std::vector<AudioTextGroup> textGroups;
};

}  // namespace TheTolvenzaCompany::Ebook
