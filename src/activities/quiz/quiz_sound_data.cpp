/*
 * Looks up clips by name for the quiz, keeping found ones in a cache and preferring a narrated
 * voice where the lookup allows it.
 */
#include "activities/quiz/quiz_sound_data.h"

#include "engine/assets/assets.h"

namespace GFNE::Game::Quiz {

using namespace engine;

QuizClipTable::QuizClipTable(const Json& json)
    : _bgmClip(AudioClip::Named(json["bgmClip"].TextOr())), _narration(Assets::Data<LocSoundData>(json["narration"])) {}

AudioClip QuizClipTable::FindClipInList(const Clips& list, const std::string& clipName) const {
  if (list.empty()) return {};
  // The cache is asked before the list and knows only names, so a name has to mean the same clip
  // in all lists of one table.
  if (const auto cached = m_diCachingAudioClip.find(clipName); cached != m_diCachingAudioClip.end()) {
    return cached->second;
  }
  const auto clip = std::ranges::find(list, clipName, &AudioClip::Name);
  // Only a hit is stored; an unknown name is searched for again each time.
  return clip == list.end() ? AudioClip() : m_diCachingAudioClip[clipName] = *clip;
}

AudioClip QuizClipTable::FindNarrationOrClip(const Clips& list, const std::string& clipName) const {
  const AudioClip clip = FindClipInList(list, clipName);
  // The list decides whether a name exists at all: a voice can replace a listed clip but not add
  // one.
  if (!clip || !_narration) return clip;
  const Clips& voices = _narration->GetList();
  const auto voice = std::ranges::find(voices, clipName, &AudioClip::Name);
  return voice == voices.end() ? clip : *voice;
}

QuizSoundData::QuizSoundData(const Json& json)
    : QuizClipTable(json),
      _lstCommonAudioClip(Assets::Clips(json["commonAudioClips"])),
      _topicAudioClip(Assets::Clips(json["topicAudioClips"])) {}

}  // namespace GFNE::Game::Quiz
