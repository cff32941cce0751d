#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/json.h"
#include "engine/runtime/application.h"

// The music, effects and common clips of an activity, by name. A missing name is logged and answers an empty clip.
class SoundData final : public engine::DataAsset {
 public:
  using Clips = std::vector<engine::AudioClip>;

  explicit SoundData(const engine::Json& json);

  engine::AudioClip GetBGMClip(const std::string& name) const;
  engine::AudioClip GetSFXClip(const std::string& name) const;
  engine::AudioClip GetCommonClip(const std::string& name) const;
  // Null when there are no effects.
  const Clips* GetSFXList() const;

  // One cache serves all three lists.
  engine::AudioClip FindClipInList(const Clips& list, const std::string& name) const;

 private:
  Clips m_lstBGM, m_lstSFX, m_lstAudioClip;
  mutable std::map<std::string, engine::AudioClip> m_diCachingAudioClip;
};

// Narration in each contents language, with English to fall back on.
class LocSoundData final : public engine::DataAsset {
 public:
  explicit LocSoundData(const engine::Json& json);

  // Always that of the contents language.
  const SoundData::Clips& GetList(engine::SystemLanguage = engine::SystemLanguage::Unknown) const;
  engine::AudioClip GetLocAudioClip(const std::string& name) const;

 private:
  std::map<std::string, SoundData::Clips> _listsByLanguageCode;
};
