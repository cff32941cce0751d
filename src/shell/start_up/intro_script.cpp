/*
 * Runs the intro as one coroutine while the next scene loads in the background with its activation
 * held back. After the video, or after a playback error, it asks for consent if none is stored,
 * and then lets the loaded scene in. A skipped intro or a missing clip goes straight to the next
 * scene.
 */
#include "shell/start_up/intro_script.h"

#include "engine/drawing/camera.h"
#include "engine/routines/wait.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "foundation/language/kw_resource_loader.h"
#include "shell/analytics/kw_firebase_manager.h"
#include "shell/start_up/policy_popup.h"

namespace Kestrowind::Util {

using namespace engine;

void IntroScript::Start() {
  Screen::SetKeepAwake(true);
  if (skipIntro) return GoNextSceneImmediately();

  const bool isLandscape = Screen::Width() > Screen::Height();
  const std::string path =
      isLandscape ? Str(Video_root, landscape_folder, introName) : Str(Video_root, portrait_folder, introNamePortrait);
  const SystemLanguage language = Application::Language();
  // A Japanese device asks for the English clip; other languages are passed on unchanged.
  const auto introClip = KWResourceLoader::Load<VideoClip>(
      path, language == SystemLanguage::Japanese ? SystemLanguage::English : language);
  if (!introClip) {
    Log::Error("인트로 파일 경로가 존재하지 않습니다. : ", path);
    return GoNextSceneImmediately();
  }
  sceneAsync = Scenes::Load(nextSceneName);
  // Keeps a scene that loads quickly from cutting off the video or the consent pop-up.
  // GoLoadedScene lifts this.
  if (sceneAsync) sceneAsync->allowActivation = false;
  StartRoutine(PlayVideo(introClip));
}

void IntroScript::GoNextSceneImmediately() { Scenes::Load(nextSceneName); }

Routine IntroScript::PlayVideo(VideoClip introClip) {
  const auto videoPlayer = Owner().Get<VideoPlayer>();
  // A clip that cannot be decoded never gets ready, and must not keep the child out of the app.
  const auto failed = std::make_shared<bool>(false);
  // The listener shares ownership of the flag, so a late event still has something valid to write
  // to after the coroutine has ended.
  videoPlayer->events.AddListener([failed](VideoEvent event) { *failed |= event == VideoEvent::Error; });

  co_await NextFrame();
  videoPlayer->Open(introClip, false);
  while (!videoPlayer->IsReady() && !*failed) co_await NextFrame();
  if (!*failed) {
    KWFirebaseManager::SendEventLog(FirebaseEvent::Key::ViewIntro);
    videoPlayer->Play();
  }
  while (videoPlayer->IsPlaying() && !*failed) co_await NextFrame();

  Camera::Main()->backgroundColor = Color{0.48f, 0.87f, 1, 1};
  videoPlayer->Close();
  videoPlayer->SetEnabled(false);
  if (backdrop) backdrop->SetActive(true);
  if (Prefs::GetInt(PolicyPopup::AgreedKey) == 0) co_await CorAskForConsent();
  co_await GoLoadedScene();
}

Routine IntroScript::CorAskForConsent() {
  KWFirebaseManager::SendEventLog(FirebaseEvent::Key::PopupViewServiceAgreement);
  // The answer's value is ignored because the pop-up calls back with true only, from its OK
  // button.
  PolicyPopup::Open([self = Ref(this)](bool) { self->isWaitPolicyAgree = false; });
  while (isWaitPolicyAgree) co_await NextFrame();
}

Routine IntroScript::GoLoadedScene() {
  // Without a background load there is only the plain one left to try.
  if (!sceneAsync) co_return GoNextSceneImmediately();
  while (sceneAsync->progress < 0.9f) co_await NextFrame();
  // The wait ends at 0.9 of the load, and the rest is left to run once activation is allowed.
  sceneAsync->allowActivation = true;
}

}  // namespace Kestrowind::Util
