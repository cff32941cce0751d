/*
 * Turns the events of the quiz into sounds. The sound data must be set before music or words are
 * played. Each new question leaves the name of its word clip here, and both the spoken question
 * and the listen button play it from there.
 */
#pragma once

#include "activities/quiz/quiz_data.h"
#include "activities/quiz/quiz_sound_data.h"
#include "engine/objects/component.h"

namespace GFNE::Game::Quiz {

class QuizSoundManager final : public engine::Component {
 public:
  void InitializeSoundManager(std::shared_ptr<QuizSoundData> soundData) { _quizSoundData = std::move(soundData); }
  void PlayBGM() const;
  void PlayCorrectAudioClip() const;
  // Measures the topic clip, the one `PlayCorrectAudioClip` plays, so the panel can keep the
  // buttons locked for that long.
  float GetSoundClipLength(const std::string& name) const { return _quizSoundData->GetTopicAudioClip(name).Length(); }

  void QuizMaker_QuizPrepare() { StartRoutine(PlayPrepareSound()); }
  // Kept until the next question, so that the word can be replayed at will.
  void QuizMaker_SendQuizData(const Quiz& quiz) { _correctAudioClipName = quiz.CorrectQuizData().SoundClipName; }
  void BackgroundMovement_QuizActive() { StartRoutine(PlayQuizSound()); }
  void BackgroundMovement_QuizReachedGoal() const { PlayCommon("quiz_done"); }
  void QuizPanelManager_QuizCorrectAnswer() const { PlayCommon("quiz_right"); }
  void QuizPanelManager_QuizWrongAnswer() const { PlayCommon("quiz_wrong"); }
  void QuizPanelManager_ShowAnswerHint() const { PlayCommon("button2"); }
  // These two make no sound, but `WireSwimmer` takes their addresses, so removing them means
  // removing the wires too.
  void GFNQuizCharacterController_QuizCorrectAniDone() const {}
  void GFNQuizCharacterController_SwimAniStart() const {}

 private:
  static constexpr float smallTermWait = 0.5f;

  void PlayCommon(const std::string& name) const;
  engine::Routine PlayPrepareSound();
  engine::Routine PlayQuizSound();

  std::shared_ptr<QuizSoundData> _quizSoundData;
  std::string _correctAudioClipName;
};

}  // namespace GFNE::Game::Quiz
