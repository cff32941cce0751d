/*
 * Turns a sound's name into a clip and hands it to `KWSoundManager`. Requests pass through
 * `WithTables`, which loads the two clip tables on first need and then calls the chosen play
 * method.
 */
#include "foundation/sound/sound_controller.h"

#include "foundation/assets/addressable_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/sound/setting_manager.h"

using Kestrowind::Util::KWSoundManager;

void SoundController::PlayBGMSoundByControl(std::string name) {
  if (SettingManager::Instance()->GetBGMSoundEnable()) {
    PlaySound(std::move(name));
  } else {
    // Switching music off does not stop it by itself; this call does, the next time music is
    // requested.
    KWSoundManager::Instance()->StopBGM();
  }
}

void SoundController::StopSound(const std::string& name) {
  if (engine::Contains(name, "bgm")) return;
  for (const auto& source : KWSoundManager::Instance()->Owner().GetAllInChildren<engine::AudioSource>()) {
    if (source->GetClip().Name() == name) source->SetClip({});
  }
}

// Takes the name by value because the coroutine may outlive the caller's string. If either table
// is still null after loading, nothing plays and the next request loads again.
engine::Task<> SoundController::WithTables(void (SoundController::*play)(const std::string&), std::string name) {
  if (!soundData || !locSoundData) {
    auto& assets = *Tolvenza::Addressable::AddressableManager::Instance();
    soundData = co_await assets.AssetLoad<decltype(soundData)>(CommonConstant::UISoundData);
    locSoundData = co_await assets.AssetLoad<decltype(locSoundData)>(CommonConstant::UILocSoundData);
  }
  if (soundData && locSoundData) (this->*play)(name);
}

void SoundController::PlayMusicOrEffect(const std::string& name) {
  KWSoundManager& sounds = *KWSoundManager::Instance();
  if (!engine::Contains(name, "bgm")) {
    if (SettingManager::Instance()->GetEffectSoundEnable()) sounds.PlaySound(soundData->GetSFXClip(name));
  } else if (sounds.GetNameBGM() != name) {
    // Music that is already set is not restarted. When the clip is missing the current music plays
    // on, whereas passing an empty clip to `PlayBGM` would silence it.
    if (const auto music = soundData->GetBGMClip(name)) sounds.PlayBGM(music);
  }
}

void SoundController::PlayNarration(const std::string& name) {
  KWSoundManager::Instance()->PlaySound(locSoundData->GetLocAudioClip(name));
}
