#include <cmath>

#include "activities/video/media_player_ui.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

// What the child's touches do to the song.
namespace TheTolvenzaCompany::Song {

using namespace engine;

namespace {

void OnClick(const Ref<Button>& button, MediaPlayerUI* player, void (MediaPlayerUI::*action)()) {
  if (button) button->onClick.AddListener(player, action);
}

Ref<EventTrigger> TriggerOf(const Ref<Slider>& slider) {
  return slider ? slider->Owner().Get<EventTrigger>() : nullptr;
}

}  // namespace

void MediaPlayerUI::SetupPlayPauseButton() {
  OnClick(_buttonPlayPause, this, &MediaPlayerUI::OnPlayPauseButtonPressed);
  OnClick(playButton, this, &MediaPlayerUI::OnPlayButtonPressed);
  OnClick(pauseButton, this, &MediaPlayerUI::OnPauseButtonPressed);
  OnClick(seekPrevButton, this, &MediaPlayerUI::OnSeekPrevButtonPressed);
  OnClick(seekNextbutton, this, &MediaPlayerUI::OnSeekNextButtonPressed);
}

void MediaPlayerUI::SetupTimeBackForwardButtons() {
  OnClick(_buttonTimeBack, this, &MediaPlayerUI::OnPlayTimeBackButtonPressed);
  OnClick(_buttonTimeForward, this, &MediaPlayerUI::OnPlayTimeForwardButtonPressed);
}

void MediaPlayerUI::SetupVolumeButton() { OnClick(_buttonVolume, this, &MediaPlayerUI::OnVolumeButtonPressed); }

void MediaPlayerUI::CreateTimelineDragEvents() {
  const auto trigger = TriggerOf(tolvenzaSlider);
  if (!trigger) return;
  trigger->pointerDown.AddListener(this, &MediaPlayerUI::OnTimeSliderBeginDrag);
  trigger->drag.AddListener(this, &MediaPlayerUI::OnTimeSliderDrag);
  trigger->pointerUp.AddListener(this, &MediaPlayerUI::OnTimeSliderEndDrag);
  trigger->pointerEnter.AddListener(this, &MediaPlayerUI::OnSeekBarPointerEnter);
  trigger->pointerExit.AddListener(this, &MediaPlayerUI::OnSeekBarPointerExit);
}

void MediaPlayerUI::CreateVideoTouchEvents() {
  if (_videoTouch) _videoTouch->pointerUp.AddListener(this, &MediaPlayerUI::OnVideoPointerUp);
}

void MediaPlayerUI::CreateVolumeSliderEvents() {
  const auto trigger = TriggerOf(_sliderVolume);
  if (!trigger) return;
  trigger->pointerDown.AddListener(this, &MediaPlayerUI::OnVolumeSliderDrag);
  trigger->drag.AddListener(this, &MediaPlayerUI::OnVolumeSliderDrag);
}

void MediaPlayerUI::Play() {
  if (_mediaPlayer) _mediaPlayer->Play();
}

void MediaPlayerUI::Pause() {
  if (_mediaPlayer) _mediaPlayer->Pause();
}

void MediaPlayerUI::OnPauseButtonPressed() {
  Log::Debug("OnPauseButtonPressed");
  SwapPlayButtons(false);
}

void MediaPlayerUI::SwapPlayButtons(bool showPause) {
  if (pauseButton) pauseButton->Owner().SetActive(showPause);
  if (playButton) playButton->Owner().SetActive(!showPause);
  _mediaPlayer->IsPlaying() ? Pause() : Play();
}

void MediaPlayerUI::SeekRelative(float delta) { _mediaPlayer->Seek(_mediaPlayer->Position() + delta); }

// Only the sound's fade starts again; the play and pause buttons alone stop and start the song.
void MediaPlayerUI::TogglePlayPause() {
  if (_useAudioFading && _mediaPlayer->HasAudio()) _audioFadeTime = 0;
}

void MediaPlayerUI::OnVideoPointerUp() {
  if (_controlsGroup && _controlsGroup->alpha >= 0.5f && _controlsGroup->Owner().ActiveSelf()) TogglePlayPause();
}

void MediaPlayerUI::OnTimeSliderBeginDrag() {
  _wasPlayingBeforeTimelineDrag = _mediaPlayer->IsPlaying();
  Pause();
  OnTimeSliderDrag();
}

void MediaPlayerUI::OnTimeSliderDrag() {
  if (tolvenzaSliderImage) tolvenzaSliderImage->fillAmount = tolvenzaSlider->Value();
  _mediaPlayer->Seek(tolvenzaSlider->Value() * _mediaPlayer->Duration());
  _isHoveringOverTimeline = true;
}

void MediaPlayerUI::OnTimeSliderEndDrag() {
  if (std::exchange(_wasPlayingBeforeTimelineDrag, false)) Play();
}

void MediaPlayerUI::OnSeekBarPointerEnter(const PointerEvent& event) {
  if (event.hit) SetHovering(true);
}

void MediaPlayerUI::SetHovering(bool hovering) {
  _isHoveringOverTimeline = hovering;
  if (_sliderTime) _sliderTime->Owner().SetLocalScale({1, hovering ? 2.5f : 1, 1});
}

bool MediaPlayerUI::UserInteraction::IsUserInputThisFrame() {
  const bool moved = std::exchange(previousMousePosition, Input::MousePosition()) != Input::MousePosition();
  if (!Input::Touches().empty() || moved || Input::WheelNotches() != 0) lastInputFrame = Time::FrameCount();
  return lastInputFrame == Time::FrameCount();
}

void MediaPlayerUI::UpdateControlsVisibility() {
  if (!_controlsGroup) return;
  const bool input = _interaction.IsUserInputThisFrame();
  if (_touchedPlayer) {
    _interaction.InactiveTime = _controlsGroup->Owner().ActiveSelf() ? _userInactiveDuration : 0;
  } else if (input || !CanHideControls()) {
    _interaction.InactiveTime = 0;
    return FadeUpControls();
  }
  _interaction.InactiveTime += Time::UnscaledDelta();
  _interaction.InactiveTime >= _userInactiveDuration ? FadeDownControls() : FadeUpControls();
}

bool MediaPlayerUI::CanHideControls() const {
  const Object& panel = _controlsGroup->Owner();
  return _autoHide &&
         (Input::TouchSupported() || !panel.LocalRect().Contains(PointerEvent::In(panel, Input::MousePosition())));
}

void MediaPlayerUI::FadeUpControls() {
  _controlsGroup->Owner().SetActive(true);
  if (touchpadOverlay) touchpadOverlay->SetActive(false);
  _controlsFade = std::min(1.f, _controlsFade + 8 * Time::Delta());
  _controlsGroup->alpha = std::pow(_controlsFade, 5.f);
  if (_controlsGroup->alpha >= 0.9f) _touchedPlayer = false;
}

void MediaPlayerUI::FadeDownControls() {
  if (!_controlsGroup->Owner().ActiveSelf()) return;
  _controlsFade = std::max(0.f, _controlsFade - 3 * Time::Delta());
  _controlsGroup->alpha = std::pow(_controlsFade, 5.f);
  if (_controlsGroup->alpha <= 0) return _controlsGroup->Owner().SetActive(false);
  if (_controlsGroup->alpha > 0.1f) return;
  if (touchpadOverlay) touchpadOverlay->SetActive(true);
  _touchedPlayer = false;
}

void MediaPlayerUI::UpdateAudioFading() {
  _audioFadeTime = std::min(AudioFadeDuration, _audioFadeTime + Time::Delta());
  if (_audioFadeTime >= AudioFadeDuration && !_isAudioFadingUpToPlay) Pause();
  if (!_mediaPlayer->IsPlaying()) return;
  const float share = _audioFadeTime / AudioFadeDuration;
  _audioFade = _isAudioFadingUpToPlay ? share : 1 - share;
  _mediaPlayer->volume = _audioVolume * _audioFade;
}

void MediaPlayerUI::MuteAudio(bool mute) {
  _mediaPlayer->mute = mute;
  if (_overlayManager) _overlayManager->TriggerMuteFeedback(mute);
}

void MediaPlayerUI::UpdateVolumeSlider() {
  if (_sliderVolume) _sliderVolume->SetValue(_audioVolume);
}

void MediaPlayerUI::OnVolumeSliderDrag() {
  _audioVolume = _sliderVolume->Value();
  _mediaPlayer->volume = _audioVolume * _audioFade;
}

}  // namespace TheTolvenzaCompany::Song
