/*
 * Builds two start scenes on the same IntroScript: one with a video and a backdrop, and one that
 * skips the intro and names TitleScene as the next scene.
 */
#include "engine/drawing/camera.h"
#include "kit/scenery.h"
#include "shell/screens/screens.h"
#include "shell/start_up/intro_script.h"

using namespace engine;
using Kestrowind::Util::IntroScript;

void BuildIntroScene(Node root) {
  // The colour that the video begins and ends with.
  kit::MainCamera(root).Get<Camera>()->backgroundColor = Color::Rgb(0x7adeff);
  const Node canvas = root.Child("canvas").Canvas();
  const Node video = canvas.Child("video").Stretch();
  video.Add<VideoPlayer>()->fit = VideoPlayer::Fit::Outside;
  // The sea starts inactive, so at first only the camera's colour lies behind the video.
  video.Add<IntroScript>()->backdrop = kit::Sea(canvas.Child("sea").Inactive());
}

void BuildSplashScene(Node root) {
  kit::MainCamera(root);
  kit::Sea(root.Child("canvas").Canvas().Child("sea"));
  const auto script = root.Add<IntroScript>();
  script->skipIntro = true;
  script->nextSceneName = "TitleScene";
}
