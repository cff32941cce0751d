#pragma once

#include <vector>

#include <memory>

#include "engine/audio/audio_source.h"
#include "foundation/sound/pooled_source.h"

namespace Kestrowind::Util {

// One entry of the pool. "Active" means free to be handed out.
class AudioSourceData final {
 public:
  explicit AudioSourceData(engine::Ref<engine::AudioSource> source) : m_audioSource(std::move(source)) {}

  void ResetAudioSourceData();
  void SetDisabled() { m_isActive = false; }
  bool IsActive() const { return m_isActive; }
  const engine::Ref<engine::AudioSource>& GetAudioSource() const { return m_audioSource; }
  // Marks the entry in use for a new sound; handles to its earlier sounds expire.
  PooledSource Lend();

  // Frees the entry once its clip has ended or was taken away.
  void UpdateAudioSourceData();

 private:
  bool m_isActive = true;
  engine::Ref<engine::AudioSource> m_audioSource;
  std::shared_ptr<const int> m_lease;
};

// A pool of audio sources that grows on demand and is recycled every frame.
class AudioSourceContainer final : public engine::Component {
 public:
  PooledSource GetActiveAudioSource();
  // Marks the handle's source in use again, unless the pool has lent it to another sound since (its handle has
  // expired): then false.
  bool Reclaim(const PooledSource& source);
  const std::vector<AudioSourceData>& GetAllAudioSoucre() const { return m_lstAudioSourcePool; }
  AudioSourceData CreateAudioSourceData();

 private:
  void Awake() override { StartRoutine(CorUpdate()); }
  engine::Routine CorUpdate();

  std::vector<AudioSourceData> m_lstAudioSourcePool;
};

}  // namespace Kestrowind::Util
