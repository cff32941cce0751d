#pragma once

#include "activities/video/ui_video_player.h"
#include "activities/video/video_player_setting_info.h"
#include "engine/animation/animator.h"
#include "engine/routines/task.h"
#include "engine/video/video_player.h"

namespace Tolvenza::Dev {

// Plays the clips of the play list, one after another.
class MainVideoPlayer final : public engine::Component {
 public:
  static constexpr const char* kScene = "VideoPlayerScene";

  engine::Task<> SetVideoClip();
  void PlayVideo(bool isPause);
  void NextVideoPlay(bool isPrev);
  void NextPlayAction();

  // The timeline's press, drag and release.
  void SeekVideoFrame();
  void SeekVideoFrameDrag();
  void SeekVideoFrameUp();

  VideoPlayerMode m_playerMode = VideoPlayerMode::NextPlay;
  engine::Ref<engine::Animator> m_loadingAnim;

 private:
  void Awake() override;
  void Start() override;
  void OnVideoEvent(engine::VideoEvent event);
  engine::Routine CorUpdateTimeline();
  void ShowTime();

  engine::Ref<engine::VideoPlayer> m_videoPlayer;
  engine::Ref<UIVideoPlayer> m_uiVideoPlayer;
  engine::RoutineHandle m_corPlayTimeUpdate;
  bool m_isSliderDrag = false;
};

}  // namespace Tolvenza::Dev
