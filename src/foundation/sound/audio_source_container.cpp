/*
 * Lends audio sources to callers and takes them back when their sound is over.
 * GetActiveAudioSource hands out the first free entry or adds one, and CorUpdate checks the whole
 * pool once a frame. An entry without a clip is freed at that check, so a borrower must set one
 * before it.
 */
#include "foundation/sound/audio_source_container.h"

#include <algorithm>

#include "engine/objects/object.h"
#include "engine/routines/wait.h"

namespace Kestrowind::Util {

void AudioSourceData::ResetAudioSourceData() {
  m_audioSource->outputGroup = nullptr;
  if (m_audioSource->GetClip()) m_audioSource->SetClip({});
  m_isActive = true;
}

void AudioSourceData::UpdateAudioSourceData() {
  const engine::AudioClip& clip = m_audioSource->GetClip();
  // A paused clip is not playing but its position is still short of the end, so its entry stays in
  // use.
  if (clip && (m_audioSource->IsPlaying() || m_audioSource->Position() < clip.Length())) {
    SetDisabled();
  } else {
    ResetAudioSourceData();
  }
}

PooledSource AudioSourceData::Lend() {
  SetDisabled();
  // Replacing the lease is what makes handles from earlier loans expire.
  m_lease = std::make_shared<const int>();
  return PooledSource(m_audioSource, m_lease);
}

PooledSource AudioSourceContainer::GetActiveAudioSource() {
  auto entry = std::ranges::find_if(m_lstAudioSourcePool, &AudioSourceData::IsActive);
  if (entry == m_lstAudioSourcePool.end()) entry = m_lstAudioSourcePool.insert(entry, CreateAudioSourceData());
  return entry->Lend();
}

bool AudioSourceContainer::Reclaim(const PooledSource& source) {
  const auto entry = std::ranges::find(m_lstAudioSourcePool, source.Get(),
                                       [](const AudioSourceData& data) { return data.GetAudioSource().Get(); });
  if (entry == m_lstAudioSourcePool.end()) return false;
  entry->SetDisabled();
  return true;
}

// Adds the component to the owner but not to the pool; the caller has to store the entry.
AudioSourceData AudioSourceContainer::CreateAudioSourceData() {
  return AudioSourceData(Owner().Add<engine::AudioSource>());
}

engine::Routine AudioSourceContainer::CorUpdate() {
  while (true) {
    for (AudioSourceData& entry : m_lstAudioSourcePool) entry.UpdateAudioSourceData();
    co_await engine::NextFrame();
  }
}

}  // namespace Kestrowind::Util
