#pragma once

#include <memory>

#include "engine/objects/scenes.h"
#include "engine/video/video_player.h"

namespace Kestrowind::Util {

// Plays the intro video while the next scene loads, and asks once for consent to the terms.
class IntroScript final : public engine::Component {
 public:
  static constexpr auto Video_root = "Intro/Videos/";
  static constexpr auto landscape_folder = "Landscape/";
  static constexpr auto portrait_folder = "Portrait/";
  static constexpr auto introName = "1560x720";
  static constexpr auto introNamePortrait = "720x1560";

  void GoNextSceneImmediately();

  bool skipIntro = false;
  std::string nextSceneName = "SplashScene";
  // Appears when the video ends, behind the consent pop-up.
  engine::Ref<engine::Object> backdrop;

 private:
  void Start() override;
  engine::Routine PlayVideo(engine::VideoClip introClip);
  engine::Routine CorAskForConsent();
  engine::Routine GoLoadedScene();

  std::shared_ptr<engine::SceneLoad> sceneAsync;
  bool isWaitPolicyAgree = true;
};

}  // namespace Kestrowind::Util
