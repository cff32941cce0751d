/*
 * Looks clips up by name in lists built from JSON. `SoundData` checks that the list has entries,
 * then searches through a cache shared by its lists; `LocSoundData` first picks a list by contents
 * language and searches it uncached. Failed lookups are logged and give an empty clip, which the
 * sound service treats as silence.
 */
#include "foundation/sound/sound_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "foundation/language/kw_language_manager.h"

namespace {

bool HasClips(const SoundData::Clips& list, const char* listName) {
  if (list.empty()) engine::Log::Fault("[Exception] ", listName, " list is null or empty");
  return !list.empty();
}

engine::AudioClip ClipNamed(const SoundData::Clips& list, const std::string& name) {
  // The first match wins when a list holds duplicate names.
  const auto clip = std::ranges::find(list, name, &engine::AudioClip::Name);
  if (clip != list.end()) return *clip;
  engine::Log::Fault("[Exception] Not find clip in list");
  engine::Log::Debug("Missing clip: ", name);
  return {};
}

}  // namespace

SoundData::SoundData(const engine::Json& json)
    : m_lstBGM(engine::Assets::Clips(json["bgm"])),
      m_lstSFX(engine::Assets::Clips(json["sfx"])),
      m_lstAudioClip(engine::Assets::Clips(json["common"])) {}

engine::AudioClip SoundData::GetBGMClip(const std::string& name) const {
  return HasClips(m_lstBGM, "BGN") ? FindClipInList(m_lstBGM, name) : engine::AudioClip();
}

engine::AudioClip SoundData::GetSFXClip(const std::string& name) const {
  return HasClips(m_lstSFX, "SFX") ? FindClipInList(m_lstSFX, name) : engine::AudioClip();
}

engine::AudioClip SoundData::GetCommonClip(const std::string& name) const {
  return HasClips(m_lstAudioClip, "Common clip") ? FindClipInList(m_lstAudioClip, name) : engine::AudioClip();
}

const SoundData::Clips* SoundData::GetSFXList() const { return HasClips(m_lstSFX, "SFX") ? &m_lstSFX : nullptr; }

engine::AudioClip SoundData::FindClipInList(const Clips& list, const std::string& name) const {
  // The key is the name alone, so a clip found in one list also answers for that name in the
  // others; names need to differ across lists. A miss leaves an empty clip, which tests false, so
  // the next call searches again.
  engine::AudioClip& cached = m_diCachingAudioClip[name];
  if (!cached) cached = ClipNamed(list, name);
  return cached;
}

LocSoundData::LocSoundData(const engine::Json& json) {
  // Creates an entry for every code, even with no clips, so `at("en")` in `GetList` cannot throw.
  for (const char* code : {"en", "ko", "zh", "ja", "es", "pt"})
    _listsByLanguageCode[code] = engine::Assets::Clips(json[code]);
}

const SoundData::Clips& LocSoundData::GetList(engine::SystemLanguage) const {
  const auto list =
      _listsByLanguageCode.find(LanguageCode::GetCode(Kestrowind::Util::KWLanguageManager::ContentsLanguage()));
  // The fallback is for whole lists: an empty "ko" list gives the English one, but a single name
  // missing from a filled "ko" list is not sought in English.
  return list == _listsByLanguageCode.end() || list->second.empty() ? _listsByLanguageCode.at("en") : list->second;
}

engine::AudioClip LocSoundData::GetLocAudioClip(const std::string& name) const { return ClipNamed(GetList(), name); }
