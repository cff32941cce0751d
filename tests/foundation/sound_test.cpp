/*
 * Tests the pool of audio sources, music, mixer levels, repeated sounds, and the switches and
 * languages that govern them. The fixture listens to the engine and writes down the name of each
 * clip that starts, while clips with a length but no file let time alone decide when a sound ends.
 * Sounds borrow sources from a shared pool and hand them back on ending, so many tests ask which
 * source a sound got and whether an old handle can still touch it. Timings are stepped just short
 * of a limit and then just past it.
 */
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/translations.h"
#include "foundation/language/kw_language_manager.h"
#include "foundation/sound/audio_source_container.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/sound/setting_manager.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/sound_setting.h"
#include "tests/foundation/foundation_test.h"

namespace {

using Kestrowind::Util::KWLanguageManager;
using Kestrowind::Util::KWSoundManager;

class Sound : public FoundationTest {
 protected:
  Sound() : FoundationTest({.device = {.language = "es"}}) {
    listener = engine::AudioSource::Played().AddListener(
        [this](const engine::AudioClip& clip) { played.push_back(clip.Name()); });
  }
  // The listener writes to this object and must not outlive it.
  ~Sound() override { engine::AudioSource::Played().RemoveListener(listener); }

  static engine::AudioClip Lasting(float seconds) { return engine::AudioClip({.key = "test", .length = seconds}); }
  // The container has to exist already, so tests ask for the pool only after playing something.
  static const std::vector<Kestrowind::Util::AudioSourceData>& Pool() {
    return engine::FindOfType<Kestrowind::Util::AudioSourceContainer>()->GetAllAudioSoucre();
  }

  std::vector<std::string> played;
  engine::ListenerId listener;
};

TEST_F(Sound, ThePoolReusesEndedSourcesButNotPausedOrLoopingOnes) {
  const auto sounds = KWSoundManager::Instance();
  const auto paused = sounds->PlaySound(Lasting(1));
  const auto looping = sounds->PlaySound(Lasting(1), 1, true);
  // A plain pointer is kept because the handle expires once the source plays another sound, and it
  // is the source that is compared.
  const engine::AudioSource* ended = sounds->PlaySound(Lasting(1)).Get();
  sounds->PlayBGM(Lasting(1));
  StepSeconds(0.5);
  sounds->Pause(paused);
  StepSeconds(3);
  // Of the four sources one is paused, one loops and one plays music, so only the ended one is
  // free.
  EXPECT_EQ(sounds->PlaySound(Lasting(1)).Get(), ended);

  const engine::AudioSource* pausedSource = paused.Get();
  sounds->StopAllSoundWithOutBGM();
  Step(2);
  EXPECT_FALSE(looping->IsPlaying());
  EXPECT_EQ(sounds->GetNameBGM(), "test");
  // Stopping everything also frees the paused source, which comes first in the pool. No fifth
  // source is made.
  EXPECT_EQ(sounds->PlaySound(Lasting(1)).Get(), pausedSource);
  EXPECT_EQ(Pool().size(), 4u);
  sounds->StopBGM();
  EXPECT_EQ(sounds->GetNameBGM(), "");
}

TEST_F(Sound, AHandleExpiresWhenItsSourcePlaysAnotherSound) {
  const auto sounds = KWSoundManager::Instance();
  const auto first = sounds->PlaySound(Lasting(1));
  StepSeconds(1.5);
  const auto second = sounds->PlaySound(Lasting(1));
  ASSERT_EQ(Pool().size(), 1u);
  EXPECT_FALSE(first);
  // An expired handle must do nothing: the source it once meant now plays the second sound.
  sounds->Stop(first);
  sounds->Pause(first);
  EXPECT_TRUE(second->IsPlaying());
}

TEST_F(Sound, AMixerLevelLiftsItsOwnClipAloneForAsLongAsItPlays) {
  const auto sounds = KWSoundManager::Instance();
  const auto lifted = sounds->PlaySoundWithMixer(Lasting(2), 13.5f);
  // 13.5 decibels are a factor of 10^(13.5 / 20), about 4.73.
  EXPECT_NEAR(lifted->outputGroup->Gain(), std::pow(10.f, 13.5f / 20), 1e-3);
  const auto& pool = Pool();
  sounds->StartRoutine(sounds->PlaySoundAsync(Lasting(1), nullptr));
  // No step lies between, so the routine must have begun to play within the call. The lifted clip
  // is still sounding, and the new one gets a source at plain level.
  EXPECT_FLOAT_EQ(pool.back().GetAudioSource()->outputGroup->Gain(), 1);

  StepSeconds(3);
  sounds->StartRoutine(sounds->PlaySoundAsync(Lasting(1), nullptr));
  // The source that was lifted is free again after 3 seconds and must not pass its level on to the
  // next clip.
  EXPECT_FLOAT_EQ(pool.front().GetAudioSource()->outputGroup->Gain(), 1);
}

TEST_F(Sound, MusicKeepsItsSourceThroughAStopOfEverythingAndAnEmptyClip) {
  const auto sounds = KWSoundManager::Instance();
  sounds->PlaySound(Lasting(1));  // so that a music source left free would go to the second effect below
  sounds->PlayBGM(Lasting(1));
  const engine::AudioSource* music = Pool().back().GetAudioSource().Get();
  for (const auto silence :
       {+[](KWSoundManager& s) { s.StopAllSound(); }, +[](KWSoundManager& s) { s.PlayBGM(engine::AudioClip()); }}) {
    silence(*sounds);
    EXPECT_EQ(sounds->GetNameBGM(), "");
    Step(2);
    sounds->PlayBGM(Lasting(1));
    sounds->PlaySound(Lasting(1));
    sounds->PlaySound(Lasting(1));
    // Both effects have ended by now, while the music, also a clip of one second, goes on because
    // it repeats.
    StepSeconds(3);
    EXPECT_EQ(sounds->GetNameBGM(), "test");
    EXPECT_TRUE(music->IsPlaying());
  }
}

TEST_F(Sound, MusicWhoseSourceWentToAnEffectMeanwhileTakesAnotherAndLetsTheEffectPlay) {
  const auto sounds = KWSoundManager::Instance();
  sounds->PlayBGM(Lasting(1));
  sounds->StopAllSound();
  Step(2);
  // The pool holds just the source that the music left, so the effect takes it. The music must
  // then find another instead of cutting the effect off.
  const auto effect = sounds->PlaySound(Lasting(2));
  sounds->PlayBGM(Lasting(1));
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_EQ(sounds->GetNameBGM(), "test");
}

TEST_F(Sound, RepeatsWaitForTheClipAndTheDelayOnOneSourceThroughTheMixer) {
  const auto sounds = KWSoundManager::Instance();
  sounds->PlaySound(Lasting(1));  // its source is free again before the repeat
  bool done = false;
  // Two plays of 3 seconds, each followed by a delay of 1: the second starts at 4 seconds and the
  // end is told at 8, as the delay also follows the last play.
  sounds->StartRoutine(sounds->PlaySoundAsync(
      Lasting(3), [&] { done = true; }, 1, 2, 1));
  StepSeconds(3.9);
  EXPECT_EQ(played.size(), 2u);
  StepSeconds(0.2);
  EXPECT_EQ(played.size(), 3u);
  // The source of the first sound is free and comes earlier in the pool, so a repeat that looked
  // for a source anew would have left this one silent.
  const auto& repeating = *Pool().back().GetAudioSource();
  EXPECT_TRUE(repeating.IsPlaying());
  Kestrowind::Util::SoundSetting::SetSFXVolume(-100);
  // The volume reaches a sound that is already playing, and -100 is held at the floor of -80.
  EXPECT_EQ(repeating.outputGroup->decibels, -80);
  StepSeconds(3.8);
  EXPECT_FALSE(done);
  StepSeconds(0.2);
  EXPECT_TRUE(done);
}

TEST_F(Sound, ARepeatWhoseSourceWentToAnotherSoundDuringTheDelayTakesAnother) {
  const auto sounds = KWSoundManager::Instance();
  // The clip ends at 1 second and its repeat is due at 3. The other sound takes the source at 1.5
  // and keeps it until 6.5, so the repeat has to go elsewhere; three plays are counted by 3.5.
  sounds->StartRoutine(sounds->PlaySoundAsync(Lasting(1), nullptr, 1, 2, 2));
  StepSeconds(1.5);
  const auto other = sounds->PlaySound(Lasting(5));
  StepSeconds(2);
  EXPECT_TRUE(other->IsPlaying());
  EXPECT_EQ(played.size(), 3u);
}

TEST_F(Sound, EveryInterfaceSoundExistsAndTheParentsSwitchesSilenceThem) {
  using Names = UISoundNames;
  const std::vector<std::string> names{Names::Btn,     Names::BackBtn,      Names::CheckBox, Names::Toggle,
                                       Names::Opening, Names::OpeningTitle, Names::MainBgm,  Names::Star,
                                       Names::BoxOpen, Names::BoxUp,        Names::Lock,     Names::Finish,
                                       Names::Smoke,   Names::LibraryBgm};
  for (const std::string& name : names) {
    SoundController::Instance()->PlaySound(name);
    Step(5);
  }
  EXPECT_EQ(played, names);

  played.clear();
  // Of the four sounds asked for from here on, only the narrated title may be written down. The
  // switches silence effects and music but not narration, and turning music off also ends what was
  // playing.
  SoundController::Instance()->PlaySound(Names::LibraryBgm);
  SettingManager::Instance()->SetEffectSoundEnable(false);
  SettingManager::Instance()->SetBGMSoundEnable(false);
  SoundController::Instance()->PlaySound(Names::Btn);
  SoundController::Instance()->PlayBGMSoundByControl(Names::MainBgm);
  SoundController::Instance()->PlayLocSound(Names::Title);
  EXPECT_EQ(played, std::vector<std::string>{Names::Title});
  EXPECT_EQ(KWSoundManager::Instance()->GetNameBGM(), "");
}

TEST_F(Sound, NarrationAndTextsFollowTheChosenLanguageAlsoAfterARestart) {
  const LocSoundData voices(engine::Json::Parse(R"({"en": ["ui/btn"], "es": ["ui/star"]})"));
  EXPECT_EQ(voices.GetList().front().Name(), "star");
  // French is not offered, so the choice is refused and Spanish, the language of the device,
  // stays.
  KWLanguageManager::SetContentsLanguage(engine::SystemLanguage::French);
  EXPECT_EQ(KWLanguageManager::ContentsLanguage(), engine::SystemLanguage::Spanish);
  KWLanguageManager::SetContentsLanguage(engine::SystemLanguage::Korean);
  // There is no list for Korean here, so the English one is used.
  EXPECT_EQ(voices.GetList().front().Name(), "btn");

  // The choice has to come from storage now, for the device itself would give Spanish.
  Restart();
  KWLanguageManager::RestoreChosenLanguage();
  EXPECT_EQ(engine::Translations::Language(), "Korean");
}

}  // namespace
