/*
 * Finds clips by name and plays them through the shared KWSoundManager. Playing and measuring both
 * go through ClipNamed, so the length waited for belongs to the clip that was played.
 */
#include "ai/writing/ai_writing_sound_manager.h"

#include "ai/spoken_clip.h"
#include "ai/writing/ai_writing_parameter.h"
#include "engine/routines/wait.h"
#include "foundation/sound/kw_sound_manager.h"

namespace TheTolvenzaCompany::AIWriting {

using Kestrowind::Util::KWSoundManager;

void AIWritingSoundManager::Start() {
  KWSoundManager::Instance()->PlayBGM(_soundData->GetBGMClip(AIWritingParameter::BGM), 0.9f);
}

void AIWritingSoundManager::PlaySound(const std::string& clipName) const {
  KWSoundManager::Instance()->PlaySound(ClipNamed(clipName));
}

// The name is taken by value so that it lives in the routine's own frame, whatever becomes of the
// caller's string.
engine::Routine AIWritingSoundManager::CorPlayToEnd(std::string clipName) const {
  PlaySound(clipName);
  co_await engine::Seconds(GetAudioClipLength(clipName));
}

float AIWritingSoundManager::PlayAlphabetSound() const {
  KWSoundManager::Instance()->PlaySound(AlphabetSoundClip);
  return AlphabetSoundClip.Length();
}

engine::AudioClip AIWritingSoundManager::ClipNamed(const std::string& clipName) const {
  const engine::AudioClip voice = SpokenClip(*_locSoundData, clipName);
  // The spoken clip wins; the common set is asked only when there is none.
  return voice ? voice : _soundData->GetCommonClip(clipName);
}

}  // namespace TheTolvenzaCompany::AIWriting
