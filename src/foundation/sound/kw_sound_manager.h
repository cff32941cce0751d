#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "foundation/services/service_singleton.h"
#include "foundation/sound/pooled_source.h"

namespace Kestrowind::Util {

class AudioSourceContainer;

// Plays every sound of the app. A source that it answers goes back to the pool when its clip has ended; its
// handle expires when the pool lends it to another sound. An empty clip is silent and answers no source.
class KWSoundManager final : public ServiceSingleton<KWSoundManager> {
 public:
  using Source = PooledSource;

  static constexpr const char* MASTER_GROUP = "Master";
  static constexpr const char* BGM_GROUP = "BGM";
  static constexpr const char* SFX_GROUP = "SFX";

  Source PlaySound(const engine::AudioClip& clip, float volume = 1, bool loop = false);
  Source PlaySound(const std::string& path, float volume = 1);
  // The clip alone plays at the "SFX" level `mixerVolume`, for as long as it plays; other sounds keep theirs.
  Source PlaySoundWithMixer(const engine::AudioClip& clip, float mixerVolume, float volume = 1);

  // Plays on one source, waiting the clip's length and the delay after each play, then calls `action`. An empty
  // clip calls nothing.
  engine::Routine PlaySoundAsync(engine::AudioClip clip, engine::Action action, float volume = 1, int repeatCount = 1,
                                 int delay = 0);
  // These three run until the source stops playing.
  engine::Routine PlaySoundAsync(std::string path, float volume = 1);
  engine::Routine PlaySoundAsync(engine::AudioClip clip, float volume = 1);
  engine::Routine PlaySoundAsync(Source source);

  // Loops the clip on the music's source, which only `StopBGM` forgets; an empty clip silences it.
  void PlayBGM(const engine::AudioClip& clip, float volume = 1);
  void PlayBGM(const std::string& path, float volume = 1);
  void PauseBGM() { Pause(m_bgmAudioSource); }
  void ResumeBGM();
  void StopBGM();
  std::string GetNameBGM() const;

  void Pause(const Source& source);
  void Stop(const Source& source);
  void PauseAll();
  // The music stops too, but keeps its source.
  void StopAllSound();
  void StopAllSoundWithOutBGM() { StopAllBut(m_bgmAudioSource.Get()); }

  void OnChangeMasterVol(float volume) { SetMixerGroupVolume(MASTER_GROUP, volume); }
  void OnChangeBGMVol(float volume) { SetMixerGroupVolume(BGM_GROUP, volume); }
  void OnChangeSFXVol(float volume) { SetMixerGroupVolume(SFX_GROUP, volume); }
  void SetMixerGroupVolume(const std::string& group, float volume);

 private:
  void Awake() override;
  Source TakeSourceFor(const engine::AudioClip& clip);
  void StopAllBut(const engine::AudioSource* spared);

  std::shared_ptr<engine::AudioMixer> m_audioMixer;
  engine::Ref<AudioSourceContainer> m_audioSourceContainer;
  std::map<std::string, std::shared_ptr<engine::MixerGroup>> m_diMixerGroups;
  Source m_bgmAudioSource;
};

}  // namespace Kestrowind::Util
