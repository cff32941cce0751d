/*
 * Plays clips on sources borrowed from a pool and keeps one source aside for looping music. For an
 * effect, `TakeSourceFor` draws a source and `StartOn` sets it up and plays it; the waiting forms
 * build on that. Music instead tries to reclaim the source it used last. Volume changes arrive as
 * `SoundSetting` events and end as mixer parameters. `Awake` has to run first, because it creates
 * the container and the group map that the other methods use.
 */
#include "foundation/sound/kw_sound_manager.h"

#include "engine/routines/wait.h"
#include "foundation/language/kw_resource_loader.h"
#include "foundation/sound/audio_source_container.h"
#include "foundation/sound/sound_setting.h"

namespace Kestrowind::Util {
namespace {

// Sets loop and volume on every start, since a pooled source still carries the values of its
// previous sound. An empty clip is assigned but not played, which is how `PlayBGM` falls silent.
void StartOn(engine::AudioSource& source, const engine::AudioClip& clip, float volume, bool loop) {
  source.loop = loop;
  source.volume = volume;
  source.SetClip(clip);
  if (clip) source.Play();
}

}  // namespace

void KWSoundManager::Awake() {
  ServiceSingleton::Awake();
  m_audioSourceContainer = engine::Object::Create("AudioSourceContainer", &Owner())->Add<AudioSourceContainer>();
  m_audioMixer = engine::Assets::Get<decltype(m_audioMixer)>("Common/SoundMixer");
  for (const auto& group : m_audioMixer->Groups()) m_diMixerGroups[group->name] = group;
  // Subscribed after the group map is filled: the handlers look their group up with `at`, which
  // throws for a missing name.
  SoundSetting::onChangeMasterVol.AddListener(this, &KWSoundManager::OnChangeMasterVol);
  SoundSetting::onChangeBGMVol.AddListener(this, &KWSoundManager::OnChangeBGMVol);
  SoundSetting::onChangeSFXVol.AddListener(this, &KWSoundManager::OnChangeSFXVol);
}

// An empty clip returns before the pool is asked, so it never occupies a source.
KWSoundManager::Source KWSoundManager::TakeSourceFor(const engine::AudioClip& clip) {
  if (!m_audioSourceContainer) {
    engine::Log::Error("[Exception] Audio source container is null");
    return nullptr;
  }
  return clip ? m_audioSourceContainer->GetActiveAudioSource() : nullptr;
}

KWSoundManager::Source KWSoundManager::PlaySound(const engine::AudioClip& clip, float volume, bool loop) {
  const Source source = TakeSourceFor(clip);
  if (source) StartOn(*source, clip, volume, loop);
  return source;
}

KWSoundManager::Source KWSoundManager::PlaySound(const std::string& path, float volume) {
  return PlaySound(KWResourceLoader::Load<engine::AudioClip>(path), volume);
}

KWSoundManager::Source KWSoundManager::PlaySoundWithMixer(const engine::AudioClip& clip, float mixerVolume,
                                                          float volume) {
  const Source source = TakeSourceFor(clip);
  if (!source) return nullptr;
  // A group of the clip's own: the pool clears it with the clip, so no later sound inherits the level.
  const auto& sfx = m_diMixerGroups.at(SFX_GROUP);
  source->outputGroup = std::make_shared<engine::MixerGroup>(
      engine::MixerGroup{.name = sfx->name, .parent = sfx->parent, .decibels = mixerVolume});
  StartOn(*source, clip, volume, false);
  return source;
}

// With a 2 second clip, a delay of 1 and a `repeatCount` of 3, `action` runs after about 9
// seconds, as the delay also follows the last play. A `repeatCount` of 0 plays nothing and calls
// `action` at once.
engine::Routine KWSoundManager::PlaySoundAsync(engine::AudioClip clip, engine::Action action, float volume,
                                               int repeatCount, int delay) {
  Source source = TakeSourceFor(clip);
  if (!source) co_return;
  for (int play = 0; play < repeatCount; ++play) {
    // Once a play has ended the pool frees the source; the next play takes it back unless it went to another sound.
    if (play > 0 && !m_audioSourceContainer->Reclaim(source)) source = TakeSourceFor(clip);
    source->outputGroup = m_diMixerGroups.at(SFX_GROUP);
    StartOn(*source, clip, volume, false);
    co_await engine::Seconds(clip.Length() + delay);
  }
  if (action) action();
}

engine::Routine KWSoundManager::PlaySoundAsync(std::string path, float volume) {
  co_await PlaySoundAsync(PlaySound(path, volume));
}

engine::Routine KWSoundManager::PlaySoundAsync(engine::AudioClip clip, float volume) {
  co_await PlaySoundAsync(PlaySound(clip, volume));
}

// Tests the handle again each frame, so the wait ends when the source is lent to another sound
// instead of following that sound or throwing.
engine::Routine KWSoundManager::PlaySoundAsync(Source source) {
  while (source && source->IsPlaying()) co_await engine::NextFrame();
}

void KWSoundManager::PlayBGM(const engine::AudioClip& clip, float volume) {
  if (!m_audioSourceContainer->Reclaim(m_bgmAudioSource))
    m_bgmAudioSource = m_audioSourceContainer->GetActiveAudioSource();
  StartOn(*m_bgmAudioSource, clip, volume, true);
}

void KWSoundManager::PlayBGM(const std::string& path, float volume) {
  PlayBGM(KWResourceLoader::Load<engine::AudioClip>(path), volume);
}

void KWSoundManager::ResumeBGM() {
  // Needs a clip that is still assigned: music that was paused can go on, but music silenced by
  // `StopAllSound` has lost its clip and stays silent.
  if (m_bgmAudioSource && m_bgmAudioSource->GetClip() && !m_bgmAudioSource->IsPlaying()) m_bgmAudioSource->Play();
}

// The music keeps its source, which the pool may lend to an effect meanwhile: then the next music takes another.
void KWSoundManager::StopAllSound() { StopAllBut(nullptr); }

// Empties the member before stopping, so afterwards `GetNameBGM` answers "" and `ResumeBGM` does
// nothing.
void KWSoundManager::StopBGM() { Stop(std::exchange(m_bgmAudioSource, nullptr)); }

std::string KWSoundManager::GetNameBGM() const { return m_bgmAudioSource ? m_bgmAudioSource->GetClip().Name() : ""; }

void KWSoundManager::Pause(const Source& source) {
  if (source) source->Pause();
}

void KWSoundManager::Stop(const Source& source) {
  // Removing the clip is what ends a sound here, whereas `Pause` leaves it in place.
  if (source) source->SetClip({});
}

void KWSoundManager::PauseAll() {
  for (const AudioSourceData& entry : m_audioSourceContainer->GetAllAudioSoucre()) {
    if (!entry.IsActive()) entry.GetAudioSource()->Pause();
  }
}

// Passing null spares nothing. That is also what `StopAllSoundWithOutBGM` passes once the music's
// handle has expired.
void KWSoundManager::StopAllBut(const engine::AudioSource* spared) {
  for (const AudioSourceData& entry : m_audioSourceContainer->GetAllAudioSoucre()) {
    if (!entry.IsActive() && entry.GetAudioSource().Get() != spared) entry.GetAudioSource()->SetClip({});
  }
}

void KWSoundManager::SetMixerGroupVolume(const std::string& group, float volume) {
  // The parameter is the group's name plus "Volume", so a change for "BGM" sets "BGMVolume". An
  // unknown group throws from `at`.
  m_audioMixer->SetFloat(m_diMixerGroups.at(group)->name + "Volume", volume);
}

}  // namespace Kestrowind::Util
