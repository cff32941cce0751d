#pragma once

#include <memory>
#include <string>

#include "engine/routines/task.h"
#include "foundation/services/service_singleton.h"
#include "foundation/sound/sound_data.h"

struct UISoundNames final {
  static constexpr const char* Btn = "btn";
  static constexpr const char* BackBtn = "backBtn";
  static constexpr const char* CheckBox = "checkbox";
  static constexpr const char* Toggle = "toggle";
  static constexpr const char* Opening = "opening_7s";
  static constexpr const char* OpeningTitle = "opening_title";
  static constexpr const char* Title = "title";
  static constexpr const char* MainBgm = "main_bgm";
  static constexpr const char* Star = "star";
  static constexpr const char* BoxOpen = "boxOpen";
  static constexpr const char* BoxUp = "boxUp";
  static constexpr const char* Lock = "lock";
  static constexpr const char* Finish = "finish";
  static constexpr const char* Smoke = "box_sticker";
  static constexpr const char* LibraryBgm = "library_bgm";
};

// Plays the sounds of the screens around the activities, by name. A name with "bgm" in it is music.
class SoundController final : public Kestrowind::Util::ServiceSingleton<SoundController> {
 public:
  void PlaySound(std::string name) { WithTables(&SoundController::PlayMusicOrEffect, std::move(name)); }
  // Heeds the parents' music switch, which `PlaySound` does not.
  void PlayBGMSoundByControl(std::string name);
  void PlayLocSound(std::string name) { WithTables(&SoundController::PlayNarration, std::move(name)); }
  // Stops the effect of that name wherever it is playing.
  void StopSound(const std::string& name);

 private:
  engine::Task<> WithTables(void (SoundController::*play)(const std::string&), std::string name);
  void PlayMusicOrEffect(const std::string& name);
  void PlayNarration(const std::string& name);

  std::shared_ptr<SoundData> soundData;
  std::shared_ptr<LocSoundData> locSoundData;
};

// Lets an animation play the box sound.
class AnimSound final : public engine::Component {
 public:
  static constexpr bool kCopyable = true;

  void PlayUpSound() { SoundController::Instance()->PlaySound(UISoundNames::BoxUp); }
};
