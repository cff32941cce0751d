#include <cmath>

#include "activities/video/media_player_ui.h"
#include "engine/core/strings.h"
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
  SpanSegment(_segmentsSeek, ShareOf(_mediaPlayer->Position()), hovered);
}

void MediaPlayerUI::UpdateOptionalDisplays() {
  if (_liveItem) _liveItem->SetActive(std::isinf(_mediaPlayer->Duration()));
  SpanSegment(_segmentsBuffered, 0, ShareOf(_mediaPlayer->BufferedUntil()));
  SpanSegment(_segmentsProgress, 0, ShareOf(_mediaPlayer->Position()));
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
                           "\nBuffered Range 0 - ", video.BufferedUntil(), "\nSeek Range 0 - ", video.Duration()));
}

}  // namespace TheTolvenzaCompany::Song
