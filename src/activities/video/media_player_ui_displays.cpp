#include <cmath>

#include "activities/video/media_player_ui.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/objects/node.h"

// What the controls show of the song.
namespace TheTolvenzaCompany::Song {

using namespace engine;

namespace {

std::string ClockText(double time) {
  const long seconds = static_cast<long>(time);
  return (seconds >= 3600 ? Str(seconds / 3600, ":") : "") + Padded(seconds / 60 % 60, 2) + ":" +
         Padded(seconds % 60, 2);
}

std::string FriendlyName(const VideoFormat& format) {
  return format.width > 0 ? Str(format.height, "p@", std::lround(format.frameRate), "fps") : "";
}

std::string TracksAndRate(const VideoPlayer& video) {
  const VideoFormat format = video.Format();
  const long hundredths = std::lround(video.DisplayRate() * 100);
  return Str("Video Tracks: ", format.videoTracks, "\nAudio Tracks: ", format.audioTracks,
             "\nText Tracks: ", format.textTracks, "\nFPS: ", hundredths / 100, ".", Padded(hundredths % 100, 2));
}

void SpanSegment(const Ref<Object>& segment, float from, float to) {
  if (segment) segment->SetAnchors({std::min(from, to), 0}, {std::max(from, to), 1});
}

}  // namespace

float MediaPlayerUI::ShareOf(double seconds) const {
  const double duration = _mediaPlayer->Duration();
  return duration > 0 ? Clamp01(static_cast<float>(seconds / duration)) : 0;
}

void MediaPlayerUI::UpdateProgress() {
  if (tolvenzaSlider && !_isHoveringOverTimeline) {
    const float share = ShareOf(_mediaPlayer->Position());
    tolvenzaSlider->SetValue(share);
    if (_sliderTime) _sliderTime->SetValue(share);
    if (tolvenzaSliderImage) tolvenzaSliderImage->fillAmount = share;
  }
  if (!_textTimeDuration) return;
  currentTimeText->SetText(ClockText(_mediaPlayer->Position()));
  totalTimeText->SetText(ClockText(_mediaPlayer->Duration()));
}

void MediaPlayerUI::UpdateTimelineTip() {
  if (!_timelineTip) return;
  _timelineTip->SetActive(_isHoveringOverTimeline);
  if (_segmentsSeek) _segmentsSeek->SetActive(_isHoveringOverTimeline);
  if (!_isHoveringOverTimeline || !_interaction.IsUserInputThisFrame()) return;
  const Object& bar = tolvenzaSlider->Owner();
  const float x = PointerEvent::In(bar, Input::MousePosition()).x;
  const float hovered = Clamp01((x - bar.LocalRect().min.x) / bar.Size().x);
  _timelineTip->SetPosition({bar.ToWorld(bar.LocalRect().PointAt({hovered, 0})).x, _timelineTip->Position().y});
  _timelineTip->GetInChildren<Text>()->SetText(ClockText(hovered * _mediaPlayer->Duration()));
  if (_thumbnailMediaPlayer) _thumbnailMediaPlayer->Seek(hovered * _mediaPlayer->Duration());
  SpanSegment(_segmentsSeek, ShareOf(_mediaPlayer->Position()), hovered);
}

void MediaPlayerUI::UpdateOptionalDisplays() {
  if (_overlayManager) _mediaPlayer->IsStalled() ? _overlayManager->TriggerStalled() : _overlayManager->Reset();
  if (_textMediaName) _textMediaName->SetText(FriendlyName(_mediaPlayer->Format()));
  if (_liveItem) _liveItem->SetActive(std::isinf(_mediaPlayer->Duration()));
  SpanSegment(_segmentsBuffered, 0, ShareOf(_mediaPlayer->BufferedUntil()));
  SpanSegment(_segmentsProgress, 0, ShareOf(_mediaPlayer->Position()));
}

void MediaPlayerUI::UpdateAudioSpectrum() {
  if (!_audioSpectrumMaterial) return;
  const std::vector<float> bands = _mediaPlayer->Spectrum(SpectrumMeter::kBands);
  if (bands.empty()) return;
  const int audible = SpectrumMeter::AudibleBands(VideoPlayer::kSampleRate);
  _spectrum.Follow(std::span(bands).first(audible), Time::Delta());
  _audioSpectrumMaterial->floatArrays["_Spectrum"] = _spectrum.Bars();
  _audioSpectrumMaterial->floats["_SpectrumRange"] = static_cast<float>(audible);
}

void MediaPlayerUI::UpdateDebugPanel() {
  if (!_showOptions) return Destroy(std::exchange(_debugPanel, {}));
  if (!_debugPanel) {
    const TextStyle style{.size = 40, .outline = 4, .align = TextAlign::Left};
    _debugPanel = Node(Owner()).Child("debug").Stretch({40, 40, 40, 40}).Text("", style).Get<Text>();
  }
  const VideoPlayer& video = *_mediaPlayer;
  _debugPanel->SetText(Str("Duration ", video.Duration(), "s\nStates: HasMetaData ", video.IsReady(), " Paused ",
                           video.IsReady() && !video.IsPlaying(), " Playing ", video.IsPlaying(), " Buffering ",
                           video.IsBuffering(), " Seeking ", video.IsSeeking(), " Finished ", video.IsFinished(),
                           "\nBuffered Range 0 - ", video.BufferedUntil(), "\nSeek Range 0 - ", video.Duration(), "\n",
                           TracksAndRate(video)));
}

}  // namespace TheTolvenzaCompany::Song
