/*
 * Plays the chosen video and then goes on as the player mode says. SetVideoClip loads the clip and
 * opens it; the ReadyToPlay event then starts CorUpdateTimeline, which plays it and moves the
 * timeline, and FinishedPlaying leads to NextPlayAction. The current video is kept in
 * VideoPlayInfo, so it must be changed there before SetVideoClip runs. While the slider is
 * dragged, m_isSliderDrag holds the timeline updates back.
 */
#include "activities/video/main_video_player.h"

#include "activities/video/video_play_info.h"
#include "engine/objects/scenes.h"
#include "engine/routines/wait.h"
#include "foundation/assets/addressable_asset_loader.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "shell/analytics/kw_firebase_manager.h"

namespace Tolvenza::Dev {

void MainVideoPlayer::Awake() {
  VideoPlayerSettingInfo::SetCurrentPlayerMode(m_playerMode);
  m_videoPlayer = engine::FindOfType<engine::VideoPlayer>();
  m_uiVideoPlayer = engine::FindOfType<UIVideoPlayer>();
  m_videoPlayer->events.AddListener(this, &MainVideoPlayer::OnVideoEvent);
}

void MainVideoPlayer::Start() {
  Kestrowind::Util::KWSoundManager::Instance()->PauseAll();
  SetVideoClip();
}

void MainVideoPlayer::OnVideoEvent(engine::VideoEvent event) {
  if (event == engine::VideoEvent::ReadyToPlay) {
    m_loadingAnim->Owner().SetActive(false);
    // Replaces the loop of the previous video, so that only one moves the timeline.
    RestartRoutine(m_corPlayTimeUpdate, CorUpdateTimeline());
  } else if (event == engine::VideoEvent::Started) {
    m_uiVideoPlayer->SetPlayBtnUI(false);
  } else if (event == engine::VideoEvent::FinishedPlaying) {
    NextPlayAction();
  }
}

engine::Task<> MainVideoPlayer::SetVideoClip() {
  const std::string id = VideoPlayInfo::PlayVideoId();
  KWFirebaseManager::SetScreenView(id);
  m_videoPlayer->Close();
  // Which is the full width on a pad and the full height on a phone.
  m_videoPlayer->fit = engine::VideoPlayer::Fit::Inside;
  m_loadingAnim->Owner().SetActive(true);
  m_loadingAnim->Rebind();
  const auto clip = co_await Addressable::VideoAssetLoader::LoadAsset<engine::VideoClip>(VideoPlayInfo::ClipKey(id));
  // Without a clip, SceneVideo is loaded instead. A clip that comes late is dropped: if A is
  // loading and the child goes on to B, the ids differ when A arrives, and only B is opened.
  if (!clip) {
    engine::Scenes::Load(CommonConstant::SceneVideo);
  } else if (engine::Scenes::ActiveName() == kScene && id == VideoPlayInfo::PlayVideoId()) {
    m_videoPlayer->Open(clip, false);
    m_isSliderDrag = false;
  }
}

engine::Routine MainVideoPlayer::CorUpdateTimeline() {
  // Play runs once, before the first round; the loop has no end of its own.
  for (m_videoPlayer->Play();; co_await engine::NextFrame()) {
    if (!m_isSliderDrag) ShowTime();
  }
}

void MainVideoPlayer::ShowTime() {
  m_uiVideoPlayer->UpdateTimeline(static_cast<float>(m_videoPlayer->Position()),
                                  static_cast<float>(m_videoPlayer->Duration()));
}

void MainVideoPlayer::PlayVideo(bool isPause) {
  m_uiVideoPlayer->SetPlayBtnUI(isPause);
  isPause ? m_videoPlayer->Pause() : m_videoPlayer->Play();
}

void MainVideoPlayer::NextVideoPlay(bool isPrev) {
  VideoPlayInfo::SetNextPlayID(isPrev);
  SetVideoClip();
}

void MainVideoPlayer::NextPlayAction() {
  switch (VideoPlayerSettingInfo::CurrentPlayerMode()) {
    case VideoPlayerMode::Loop:
      // The clip is still open, so it plays again without a load.
      return m_videoPlayer->Play();
    case VideoPlayerMode::NextPlay:
      return NextVideoPlay(false);
    case VideoPlayerMode::Pause:
      return PlayVideo(true);
    case VideoPlayerMode::Quit:
      return;
  }
}

void MainVideoPlayer::SeekVideoFrame() {
  m_videoPlayer->Pause();
  SeekVideoFrameDrag();
  // From here on CorUpdateTimeline leaves the slider to the finger.
  m_isSliderDrag = true;
}

void MainVideoPlayer::SeekVideoFrameDrag() {
  // With a Duration of 120, a timeline value of 0.25 seeks to 30.
  m_videoPlayer->Seek(m_videoPlayer->Duration() * m_uiVideoPlayer->GetTimelineValue());
  ShowTime();
}

void MainVideoPlayer::SeekVideoFrameUp() {
  SeekVideoFrameDrag();
  m_videoPlayer->Play();
  m_isSliderDrag = false;
}

}  // namespace Tolvenza::Dev
