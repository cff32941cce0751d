/*
 * Carries out what activities share: playing clips from their sound tables, and the ending that
 * leads to the next activity. `SetActivityData` must come first, as the play methods stay silent
 * without its tables. `ShowEnding` puts up the ending and starts `CorGoToNextActivity`, which
 * waits, checks the network and calls `MoveOn`. Replay stops that routine and loads the scene
 * again; without a network, the pop-up's OK button calls `MoveOn` instead.
 */
#include "lessons/activity/base_game_framework.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/objects/object.h"
#include "engine/objects/scenes.h"
#include "engine/objects/template.h"
#include "engine/routines/wait.h"
#include "engine/routines/worker.h"
#include "engine/runtime/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/popup_notifiable.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "foundation/sound/kw_sound_manager.h"
#include "lessons/free_games/free_contents_ctrl.h"
#include "lessons/library/library_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/lesson_manager.h"
#include "shell/patcher/kw_patcher_module.h"

namespace Kestrowind::Dev {

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Common::LessonManager;
using Kestrowind::Util::KWSoundManager;
using Kestrowind::Util::Patcher::KWPatcherModule;
using TheTolvenzaCompany::English::UI::IPopupNotifiable;
using TheTolvenzaCompany::English::UI::PopupManager;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;

namespace {

// The learning path and the other activities draw from separate sets: a draw of 2 gives
// "ending_02" or "ending_lib_02".
std::string DrawEndingKey() {
  if (ActivityNavigator::Instance()->IsLearningPath())
    return "ending_" + engine::Padded(engine::Random::Range(1, 4), 2);
  return "ending_lib_" + engine::Padded(engine::Random::Range(1, 3), 2);
}

// Is told by the network pop-up of an ending that the network is back, and then carries the child on.
class NetworkRetry final : public engine::Component, public IPopupNotifiable {
 public:
  void PopupOKButtonClicked(const std::string&) override {
    // Looks for the framework on its own object, which is where `CorGoToNextActivity` adds this
    // component.
    if (const auto framework = Owner().Get<BaseGameFramework>()) framework->MoveOn();
  }
};

// An empty clip gives a null source, so a missing sound is silence rather than an error. Whoever
// keeps the source checks it before use.
KWSoundManager::Source PlayClip(const engine::AudioClip& clip, float volume, bool loop = false) {
  return clip ? KWSoundManager::Instance()->PlaySound(clip, volume, loop) : nullptr;
}

}  // namespace

// Loads nothing, yet answers a task, so a caller can await an activity whether or not it overrides
// this.
engine::Task<> BaseGameFramework::SetAddressableBundle() {
  return engine::RunOnWorker([] {});
}

// Needs data that isn't null, as it is asked for both sound tables at once.
void BaseGameFramework::SetActivityData(std::shared_ptr<BaseActivityData> data) {
  ActivityData = std::move(data);
  _soundData = ActivityData->GetSoundData();
  _locSoundData = ActivityData->GetLocSoundData();
}

void BaseGameFramework::PlayMusicOrEffect(const std::string& name) const {
  // Looks anywhere in the name, and by exact case: "main_bgm_1" is music, "BGM_1" an effect.
  if (name.find("bgm") != std::string::npos) return PlayMusic(name);
  PlayEffect(name);
}

void BaseGameFramework::PlayMusic(const std::string& name, float volume) const {
  if (!_soundData) return;
  if (const auto clip = _soundData->GetBGMClip(name)) KWSoundManager::Instance()->PlayBGM(clip, volume);
}

KWSoundManager::Source BaseGameFramework::PlayEffect(const std::string& name, float volume, bool loop) const {
  return _soundData ? PlayClip(_soundData->GetSFXClip(name), volume, loop) : nullptr;
}

KWSoundManager::Source BaseGameFramework::PlayCommon(const std::string& name, float volume) const {
  return _soundData ? PlayClip(_soundData->GetCommonClip(name), volume) : nullptr;
}

engine::AudioClip BaseGameFramework::VoiceClip(const std::string& name) const {
  return _locSoundData ? _locSoundData->GetLocAudioClip(name) : engine::AudioClip();
}

engine::AudioClip BaseGameFramework::VoiceClip(int index) const {
  // The language is read at each call, so a change of it counts from the next clip on.
  return _locSoundData ? _locSoundData->GetList(engine::Application::Language()).at(index) : engine::AudioClip();
}

KWSoundManager::Source BaseGameFramework::PlayVoice(const std::string& name, float volume) const {
  return PlayClip(VoiceClip(name), volume);
}

KWSoundManager::Source BaseGameFramework::PlayVoice(int index, float volume) const {
  return PlayClip(VoiceClip(index), volume);
}

void BaseGameFramework::ShowEnding() { ShowEndingOn(engine::Camera::Main()); }

engine::Task<> BaseGameFramework::ShowEndingOn(engine::Ref<engine::Camera> camera) {
  const auto recipe = co_await engine::Assets::Load<engine::Template>(DrawEndingKey());
  const auto ending = engine::Instantiate(recipe);
  ending->Get<engine::Canvas>()->camera = camera;
  ending->sortingLayer = engine::SortingLayer::Overlay;
  // Not awaited, so the replay button and the countdown don't wait for the sound to load.
  PlayEndingSound();

  // The scene's name is taken now, as the ending appears, and not at the press. A press stops the
  // countdown first, so that it can't move the child on while the scene reloads.
  ending->FindBelow("Replay")->Get<engine::Button>()->onClick.AddListener(this,
                                                                          [this, scene = engine::Scenes::ActiveName()] {
                                                                            StopRoutine(_moveNextCor);
                                                                            SceneLoader::Instance()->LoadScene(scene);
                                                                          });
  RestartRoutine(_moveNextCor, CorGoToNextActivity());
}

engine::Task<> BaseGameFramework::PlayEndingSound() {
  const auto clip = co_await engine::Assets::Load<engine::AudioClip>("ending_sound");
  _audioSource = PlayClip(clip, 1);
}

engine::Routine BaseGameFramework::CorGoToNextActivity() {
  co_await engine::Seconds(TransitionDelay);
  // A child who is being asked whether to leave the lesson is not moved on under the question.
  while (PopupManager::Instance()->IsShowing(CommonConstant::PopupCancel)) co_await engine::NextFrame();
  // The waits above give the child time to leave, so this is asked after them.
  if (SceneLoader::Instance()->IsChangingScene()) co_return;
  if (KWPatcherModule::IsEnableInternet()) co_return MoveOn();
  // A later ending on the same object reuses the component instead of adding another.
  auto retry = Owner().Get<NetworkRetry>();
  if (!retry) retry = Owner().Add<NetworkRetry>();
  PopupManager::Instance()->LoadPopup(CommonConstant::PopupNetwork, retry.Get());
  co_await engine::NextFrame();
}

void BaseGameFramework::MoveOn() {
  // The child has left by another button (back, next, the cancel pop-up) in the meantime.
  if (SceneLoader::Instance()->IsChangingScene()) return;
  if (ActivityNavigator::Instance()->IsLearningPath()) {
    LessonManager::Instance()->GoToNext();
  } else if (FreeContentsCtrl::IsPlaying()) {
    // Passes false for the second argument, where the step buttons of `CoreUI` pass true.
    FreeContentsCtrl::Instance->GoToNext(true, false);
  } else {
    LibraryManager::Instance()->GoToNextWithAds();
  }
}

void BaseGameFramework::OnDestroy() {
  // The ending's sound would otherwise outlast the activity. The source is null until
  // `PlayEndingSound` has played a clip.
  if (_audioSource) _audioSource->Pause();
}

}  // namespace Kestrowind::Dev
