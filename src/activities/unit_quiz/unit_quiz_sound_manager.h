/*
 * Plays the unit quiz's sounds by name, through the shared KWSoundManager. The clips come from two
 * lists: the run game's own, read from JSON, and the common one, handed over later by
 * SetCommonAudioClips. _soundData must be set before Start, which plays the background music from
 * it.
 */
#pragma once

#include "activities/quiz/quiz_sound_data.h"
#include "activities/unit_quiz/unit_quiz_param_datas.h"
#include "engine/assets/assets.h"
#include "foundation/sound/kw_sound_manager.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

class UnitQuizSoundData final : public GFNE::Game::Quiz::QuizClipTable {
 public:
  explicit UnitQuizSoundData(const engine::Json& json)
      : QuizClipTable(json), _runGameAudioClip(engine::Assets::Clips(json["runGameAudioClips"])) {}

  // The question voices differ from unit to unit.
  void SetCommonAudioClips(Clips clips) { _commonAudioClip = std::move(clips); }
  engine::AudioClip GetRunGameAudioClip(const std::string& name) const {
    return FindNarrationOrClip(_runGameAudioClip, name);
  }
  engine::AudioClip GetCommonAudioClip(const std::string& name) const { return FindClipInList(_commonAudioClip, name); }

 private:
  Clips _runGameAudioClip;
  // Empty until SetCommonAudioClips, which replaces the whole list.
  Clips _commonAudioClip;
};

class UnitQuizSoundManager final : public engine::Component {
 public:
  void PlayBGM() const { Speaker::Instance()->PlayBGM(_soundData->BGMClip()); }
  void PlayRunGameSoundUsingAudioClipName(const std::string& name) const {
    Speaker::Instance()->PlaySound(_soundData->GetRunGameAudioClip(name));
  }
  void PlayCommonSoundUsingAudioClipName(const std::string& name) const {
    Speaker::Instance()->PlaySound(_soundData->GetCommonAudioClip(name));
  }

  std::shared_ptr<UnitQuizSoundData> _soundData;

 private:
  using Speaker = Kestrowind::Util::KWSoundManager;

  void Start() override { PlayBGM(); }
};

// For the components beside the sound manager.
inline void PlayUnitQuizSound(const engine::Component& from, const std::string& name) {
  // Looks on the caller's own object, so the sound manager must sit beside it, and searches the
  // run game's clips, not the common ones.
  from.Owner().Get<UnitQuizSoundManager>()->PlayRunGameSoundUsingAudioClipName(name);
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
