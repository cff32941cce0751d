#include "activities/video/media_player_ui.h"

#include "accounts/wrapper/kw_membership_utils.h"
#include "activities/video/player_framework.h"
#include "activities/video/song_data.h"
#include "activities/video/song_video_info.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "foundation/layout/device_helper.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Song {

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Common::ActivityProgressManager;
using engine::Log;
using English::UI::PopupManager;
using Kestrowind::Tvz::KWMembershipUtils;

namespace {

void ShowSongFailure() {
  PopupManager::Instance()->LoadPopup(KWMembershipUtils::IsEnableInternet() ? CommonConstant::PopupError
                                                                            : CommonConstant::PopupNetwork);
}

}  // namespace

std::string MediaPlayerUI::TEST_URL() { return engine::Settings::Text("content_test_root") + "/api/videos"; }

engine::Task<> MediaPlayerUI::StartAsync() {
  co_await PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  Log::Debug("SongVideoInfo.screenType", SongVideoInfo::screenType);
  SetVideoResolution();
  SetupVideoInfo();
  if (_mediaPlayer) _mediaPlayer->events.AddListener(this, &MediaPlayerUI::HandleEvent);
  SetupPlayPauseButton();
  SetupTimeBackForwardButtons();
  SetupVolumeButton();
  CreateTimelineDragEvents();
  CreateVideoTouchEvents();
  CreateVolumeSliderEvents();
  UpdateVolumeSlider();
}

void MediaPlayerUI::SetVideoResolution() {
  if (_mediaPlayer) _mediaPlayer->preference = {.highestBitRate = true, .maxHeight = 1080, .peakMegabits = 4};
}

void MediaPlayerUI::SetupVideoInfo() {
  const auto song = std::dynamic_pointer_cast<SongData>(ActivityNavigator::Instance()->ActivityData());
  if (!song) {
    // The clip player's home button leads here; the loading pop-up would cover the way on for good.
    PopupManager::Instance()->LoadPopup(CommonConstant::PopupError);
    return;
  }
  EnableNextPreButtons(ActivityNavigator::Instance()->IsLearningPath());
  if (!_mediaPlayer) return;
  RequestVideo(song->lesson, song->seq);
  _audioVolume = _mediaPlayer->volume;
  isPlaying = true;
}

engine::Task<> MediaPlayerUI::RequestVideo(int lesson, int seq) {
  const engine::WebRequest request{.url = TEST_URL(),
                                   .query = {{"lesson", engine::Str(lesson)}, {"activity", engine::Str(seq)}}};
  try {
    const engine::Json reply = co_await engine::RestClient::Get(request);
    OpenVideo(ResultVideo::From(reply));
  } catch (const std::exception& failure) {
    Log::Warning("The song cannot be had: ", failure.what());
    ShowSongFailure();
  }
}

void MediaPlayerUI::OpenVideo(const ResultVideo& video) {
  if (!video.IsSafe()) throw std::runtime_error("its address or cookie is not allowed");
  Log::Debug("Sync response url: ", video.url);
  _mediaPlayer->headers = {{"Cookie", video.Cookie()}};
  _mediaPlayer->Open(video.url, true);
  if (!_thumbnailMediaPlayer) return;
  _thumbnailMediaPlayer->headers = _mediaPlayer->headers;
  _thumbnailMediaPlayer->Open(video.url, false);
}

void MediaPlayerUI::EnableNextPreButtons(bool isEnable) {
  for (const auto& button : {previousButton, nextButton}) {
    if (button) button->Owner().SetActive(!isEnable);
  }
}

// Only a failure is logged as an error; the player's ordinary events are news.
void MediaPlayerUI::HandleEvent(engine::VideoEvent event) {
  using enum engine::VideoEvent;
  const std::string name = engine::ToText(event), code = event == Error ? "LoadFailed" : "None";
  Log::Debug("[SongPlayer] MediaPlayer ", _mediaPlayer->Owner().Name(), " generated event: ", name);
  switch (event) {
    case FirstFrameReady:
      PopupManager::Instance()->ReleasePopup();
      [[fallthrough]];
    case ReadyToPlay:
    case Closing:
      return Log::Info(" ", name, ": ", code);
    case Started:
      return OnStarted();
    case FinishedPlaying:
      return OnFinishedPlaying();
    case Error:
      ShowSongFailure();
      return Log::Error("SongPlayer MediaPlayer Error: ", code);
    case Stalled:
      if (!KWMembershipUtils::IsEnableInternet()) PopupManager::Instance()->LoadPopup(CommonConstant::PopupNetwork);
      return;
    case FinishedSeeking:
      _isHoveringOverTimeline = false;
      [[fallthrough]];
    case StartedSeeking:
    case StartedBuffering:
    case FinishedBuffering:
      return Log::Info("SongPlayer ", name, ": ", code);
  }
}

void MediaPlayerUI::OnStarted() {
  Log::Info("SongPlayer  Started: None");
  isPlaying = true;
  if (std::exchange(isFinished, false)) Pause();
}

void MediaPlayerUI::OnFinishedPlaying() {
  Log::Info("SongPlayer FinishedPlaying: None");
  ResetUI();
  if (const auto framework = engine::FindOfType<PlayerFramework>()) framework->ShowEnding();
  if (!ActivityNavigator::Instance()->IsLearningPath()) return;
  ActivityProgressManager::Instance()->SaveStarCount();
  isFinished = true;
  Log::Info("device model: ", engine::Application::Device().model);
  if (DeviceHelper::CheckiPhoneDevices()) {
    _mediaPlayer->Stop();
    _mediaPlayer->Close();
  }
  Log::Info("FinishedPlaying: None");
}

void MediaPlayerUI::ResetUI() {
  if (tolvenzaSlider) tolvenzaSlider->SetValue(1);
  if (tolvenzaSliderImage) tolvenzaSliderImage->fillAmount = 1;
}

void MediaPlayerUI::Update() {
  UpdateControlsVisibility();
  if (!_mediaPlayer) return;
  UpdateAudioFading();
  if (!_useAudioFading) UpdateVolumeSlider();
  UpdateProgress();
  UpdateTimelineTip();
  UpdateOptionalDisplays();
  UpdateAudioSpectrum();
  UpdateDebugPanel();
}

}  // namespace TheTolvenzaCompany::Song
