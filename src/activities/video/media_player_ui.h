#pragma once

#include "activities/video/overlay_manager.h"
#include "activities/video/result_video.h"
#include "activities/video/spectrum_meter.h"
#include "engine/drawing/grouping.h"
#include "engine/drawing/mesh.h"
#include "engine/objects/object.h"
#include "engine/routines/task.h"
#include "engine/video/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace TheTolvenzaCompany::Song {

// Streams the lesson's song, and runs its controls. Every widget is optional.
class MediaPlayerUI final : public engine::Component {
 public:
  static std::string TEST_URL();

  void SetVideoResolution();
  void SetupVideoInfo();
  void EnableNextPreButtons(bool isEnable);
  void HandleEvent(engine::VideoEvent event);
  void ResetUI();

  void Play();
  void Pause();
  void SeekRelative(float delta);
  void TogglePlayPause();
  void ToggleMute() { MuteAudio(!_mediaPlayer->mute); }
  void MuteAudio(bool mute);
  void SetTouchedPlayer() { _touchedPlayer = true; }

  float _jumpDeltaTime = 5;
  float _userInactiveDuration = 1.5f;
  bool _autoHide = true;
  bool _useAudioFading = true;
  bool _showOptions = true;

  engine::Ref<engine::VideoPlayer> _mediaPlayer;
  // Shows the place under the pointer, in the timeline's tip.
  engine::Ref<engine::VideoPlayer> _thumbnailMediaPlayer;
  engine::Ref<engine::Button> previousButton, nextButton;
  engine::Ref<engine::Button> playButton, pauseButton, seekPrevButton, seekNextbutton;
  engine::Ref<engine::Button> _buttonPlayPause, _buttonTimeBack, _buttonTimeForward, _buttonVolume;
  engine::Ref<engine::Slider> tolvenzaSlider, _sliderTime, _sliderVolume;
  engine::Ref<engine::Image> tolvenzaSliderImage;
  engine::Ref<engine::Text> currentTimeText, totalTimeText, _textTimeDuration, _textMediaName;
  engine::Ref<engine::CanvasGroup> _controlsGroup;
  engine::Ref<engine::EventTrigger> _videoTouch;
  engine::Ref<engine::Object> touchpadOverlay, _timelineTip, _liveItem;
  // Each is stretched over its share of the bar that holds it.
  engine::Ref<engine::Object> _segmentsSeek, _segmentsBuffered, _segmentsProgress;
  engine::Ref<OverlayManager> _overlayManager;
  std::shared_ptr<engine::Material> _audioSpectrumMaterial;

 private:
  static constexpr float AudioFadeDuration = 0.25f;

  // Notices input once a frame, and counts the time since.
  struct UserInteraction {
    bool IsUserInputThisFrame();

    float InactiveTime = 0;
    engine::Vec2 previousMousePosition;
    long lastInputFrame = -1;
  };

  void Start() override { StartAsync(); }
  void Update() override;
  engine::Task<> StartAsync();
  engine::Task<> RequestVideo(int lesson, int seq);
  void OpenVideo(const ResultVideo& video);
  void OnStarted();
  void OnFinishedPlaying();

  void SetupPlayPauseButton();
  void SetupTimeBackForwardButtons();
  void SetupVolumeButton();
  void CreateTimelineDragEvents();
  void CreateVideoTouchEvents();
  void CreateVolumeSliderEvents();
  void OnPlayButtonPressed() { SwapPlayButtons(true); }
  void OnPauseButtonPressed();
  void SwapPlayButtons(bool showPause);
  void OnSeekPrevButtonPressed() { SeekRelative(-_jumpDeltaTime); }
  void OnSeekNextButtonPressed() { SeekRelative(_jumpDeltaTime); }
  void OnPlayPauseButtonPressed() { TogglePlayPause(); }
  void OnPlayTimeBackButtonPressed() { OnSeekPrevButtonPressed(); }
  void OnPlayTimeForwardButtonPressed() { OnSeekNextButtonPressed(); }
  void OnVolumeButtonPressed() { ToggleMute(); }
  void OnVideoPointerUp();
  void OnTimeSliderBeginDrag();
  void OnTimeSliderDrag();
  void OnTimeSliderEndDrag();
  void OnSeekBarPointerEnter(const engine::PointerEvent& event);
  void OnSeekBarPointerExit() { SetHovering(false); }
  void SetHovering(bool hovering);
  void OnVolumeSliderDrag();

  void UpdateControlsVisibility();
  bool CanHideControls() const;
  void FadeUpControls();
  void FadeDownControls();
  void UpdateAudioFading();
  void UpdateVolumeSlider();

  float ShareOf(double seconds) const;
  void UpdateProgress();
  void UpdateTimelineTip();
  void UpdateOptionalDisplays();
  void UpdateAudioSpectrum();
  void UpdateDebugPanel();

  UserInteraction _interaction;
  SpectrumMeter _spectrum;
  engine::Ref<engine::Text> _debugPanel;
  float _audioVolume = 1;
  float _audioFade = 0;
  float _audioFadeTime = 0;
  float _controlsFade = 1;
  bool isPlaying = false;
  bool isFinished = false;
  bool _isAudioFadingUpToPlay = true;
  bool _touchedPlayer = false;
  bool _wasPlayingBeforeTimelineDrag = false;
  bool _isHoveringOverTimeline = false;
};

}  // namespace TheTolvenzaCompany::Song
