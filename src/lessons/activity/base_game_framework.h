#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/drawing/camera.h"
#include "engine/objects/component.h"
#include "engine/routines/routine.h"
#include "engine/routines/task.h"
#include "foundation/sound/pooled_source.h"
#include "foundation/sound/sound_data.h"
#include "lessons/data/base_activity_data.h"

namespace Kestrowind::Dev {

// Base of every activity. The `GamePlayer` prepares it, hands it its data and runs its four phases in turn.
// An activity that is won calls `ActivityProgressManager::SaveStarCount`, and later `ShowEnding`.
class BaseGameFramework : public engine::Component {
 public:
  // Loads what the activity needs beyond its data asset.
  virtual engine::Task<> SetAddressableBundle();
  virtual void SetActivityData(std::shared_ptr<BaseActivityData> data);
  // Shows an ending screen, and moves on to the next activity unless the child asks for a replay.
  virtual void ShowEnding();

  virtual void InitGame() = 0;
  virtual engine::Routine OnGameIntro() = 0;
  virtual engine::Routine OnGameLoop() = 0;
  virtual engine::Routine OnGameOutro() = 0;
  virtual engine::Routine OnGameEnding() = 0;

  const std::shared_ptr<SoundData>& GetSoundData() const { return _soundData; }
  const std::shared_ptr<LocSoundData>& GetLocSoundData() const { return _locSoundData; }

  static void OccuredError() {}

  // Goes on to the next activity of wherever this one was started, unless the child is already leaving.
  void MoveOn();

 protected:
  // The data as the activity's own class; null, after a log line, when it is of another.
  template <class T>
  std::shared_ptr<T> DataAs() const {
    auto data = std::dynamic_pointer_cast<T>(ActivityData);
    if (!data) engine::Log::Error("Data is null");
    return data;
  }

  // These play clips of the activity's own sound tables.
  void PlayMusic(const std::string& name, float volume = 1) const;
  Kestrowind::Util::PooledSource PlayEffect(const std::string& name, float volume = 1, bool loop = false) const;
  Kestrowind::Util::PooledSource PlayCommon(const std::string& name, float volume = 1) const;
  // A name with "bgm" in it is music.
  void PlayMusicOrEffect(const std::string& name) const;
  // Narration in the contents language, by name or by its place in the table.
  engine::AudioClip VoiceClip(const std::string& name) const;
  engine::AudioClip VoiceClip(int index) const;
  Kestrowind::Util::PooledSource PlayVoice(const std::string& name, float volume = 1) const;
  Kestrowind::Util::PooledSource PlayVoice(int index, float volume = 1) const;

  // The shared ending, drawn by `camera`.
  engine::Task<> ShowEndingOn(engine::Ref<engine::Camera> camera);
  engine::Routine CorGoToNextActivity();
  // An override calls this one too.
  void OnDestroy() override;

  std::shared_ptr<BaseActivityData> ActivityData;

 private:
  static constexpr float TransitionDelay = 4;

  engine::Task<> PlayEndingSound();

  std::shared_ptr<SoundData> _soundData;
  std::shared_ptr<LocSoundData> _locSoundData;
  engine::RoutineHandle _moveNextCor;
  Kestrowind::Util::PooledSource _audioSource;
};

}  // namespace Kestrowind::Dev
