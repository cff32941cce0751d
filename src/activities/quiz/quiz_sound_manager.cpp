/*
 * Plays the music, prompts and words of the quiz through the shared `KWSoundManager`, using the
 * clip table handed over at the start.
 */
#include "activities/quiz/quiz_sound_manager.h"

#include "engine/core/log.h"
#include "foundation/sound/kw_sound_manager.h"

namespace GFNE::Game::Quiz {

using namespace engine;
using Kestrowind::Util::KWSoundManager;

// Needs the sound data, so `InitializeSoundManager` has to come first.
void QuizSoundManager::PlayBGM() const { KWSoundManager::Instance()->PlayBGM(_quizSoundData->BGMClip()); }

void QuizSoundManager::PlayCorrectAudioClip() const {
  Log::Info("[QuizSoundManager] PlayCorrectAudioClip : ", _correctAudioClipName);
  KWSoundManager::Instance()->PlaySound(_quizSoundData->GetTopicAudioClip(_correctAudioClipName));
}

void QuizSoundManager::PlayCommon(const std::string& name) const {
  // Without sound data the prompt is skipped.
  if (_quizSoundData) KWSoundManager::Instance()->PlaySound(_quizSoundData->GetCommonAudioClip(name));
}

Routine QuizSoundManager::PlayPrepareSound() {
  co_await Seconds(smallTermWait);
  PlayCommon("q_01");
}

Routine QuizSoundManager::PlayQuizSound() {
  PlayCommon("quiz_question");
  // The half second counts from the start of the prompt, not from its end, before the word itself
  // is asked for.
  co_await Seconds(smallTermWait);
  PlayCorrectAudioClip();
}

}  // namespace GFNE::Game::Quiz
