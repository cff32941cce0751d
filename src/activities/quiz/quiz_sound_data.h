#pragma once

#include <map>

#include "foundation/sound/sound_data.h"

namespace GFNE::Game::Quiz {

// What the sound tables of both quizzes share. A name without a clip answers an empty one, silently.
class QuizClipTable : public engine::DataAsset {
 public:
  explicit QuizClipTable(const engine::Json& json);

  const engine::AudioClip& BGMClip() const { return _bgmClip; }

 protected:
  using Clips = SoundData::Clips;

  // One cache serves all lists.
  engine::AudioClip FindClipInList(const Clips& list, const std::string& clipName) const;
  // As `FindClipInList`; a clip that is also an instruction is then spoken in the contents language, which may
  // change, so the cache keeps only the list's own clip.
  engine::AudioClip FindNarrationOrClip(const Clips& list, const std::string& clipName) const;

 private:
  engine::AudioClip _bgmClip;
  std::shared_ptr<LocSoundData> _narration;
  mutable std::map<std::string, engine::AudioClip> m_diCachingAudioClip;
};

class QuizSoundData final : public QuizClipTable {
 public:
  explicit QuizSoundData(const engine::Json& json);

  engine::AudioClip GetCommonAudioClip(const std::string& clipName) const {
    return FindNarrationOrClip(_lstCommonAudioClip, clipName);
  }
  engine::AudioClip GetTopicAudioClip(const std::string& clipName) const {
    return FindClipInList(_topicAudioClip, clipName);
  }

 private:
  Clips _lstCommonAudioClip;
  Clips _topicAudioClip;
};

}  // namespace GFNE::Game::Quiz
