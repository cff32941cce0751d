/*
 * Drives a VideoDecoder from the frame loop and turns its status into a position, a picture, a
 * sound and events. Each Update first advances the position and takes the newest picture, then
 * makes the voice follow, and last raises the queued events. Opening creates the decoder, whose
 * thread writes into the same Sound that the voice plays. Failures of opening, reading or decoding
 * all arrive through the decoder's status and end in Error followed by Closing.
 */
#include "engine/video/video_player.h"

#include "engine/audio/speakers.h"
#include "engine/audio/spectrum.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/display.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/texture_data.h"
#include "engine/video/video_decoder.h"
#include "engine/web/web.h"

namespace engine {
namespace {

// Seconds without the due picture before the clock is held, before Stalled is raised, and before
// the video is closed with an error.
constexpr double kBufferingAfter = 0.25;
constexpr double kStalledAfter = 2;
constexpr double kGiveUpAfter = 15;
static_assert(VideoPlayer::kSampleRate == Sound::kRate);

}  // namespace

// The names are indexed by the enum's value, so both lists must keep the same order.
std::string ToText(VideoEvent event) {
  constexpr const char* kNames[] = {
      "ReadyToPlay", "Started",        "FirstFrameReady", "FinishedPlaying",  "Closing",          "Error",
      "Stalled",     "StartedSeeking", "FinishedSeeking", "StartedBuffering", "FinishedBuffering"};
  return kNames[static_cast<int>(event)];
}

// Defined here because destroying the unique_ptr needs the complete VideoDecoder, which the header
// only declares.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const VideoClip& clip, bool autoPlay) {
  Begin([read = clip.read](const std::atomic<bool>&) { return std::make_unique<MediaReader>(read()); }, false,
        autoPlay);
}

// A bad address or header does not throw here: the opener throws on the decoder's thread, and the
// caller gets an Error event like any other failure. Address, headers and preference are copied,
// so later changes to the members do not affect this stream.
void VideoPlayer::Open(const std::string& url, bool autoPlay) {
  std::string lines;
  bool sound = url.starts_with("http://") || url.starts_with("https://");
  for (const auto& [name, value] : headers) {
    // A line break inside a name or value would end the line early and turn the rest into a
    // further header.
    sound &= (name + value).find_first_of("\r\n") == std::string::npos;
    lines += name + ": " + value + "\r\n";
  }
  const auto open = [=, wish = preference](const std::atomic<bool>& abandon) {
    if (!sound) throw std::runtime_error("the address or a header is not allowed");
    return std::make_unique<MediaReader>(url, lines, abandon, wish);
  };
  Begin(open, true, autoPlay);
}

void VideoPlayer::Begin(std::function<std::unique_ptr<MediaReader>(const std::atomic<bool>&)> open, bool streamed,
                        bool autoPlay) {
  Close();
  _sound = Voice::Audible() ? std::make_shared<Sound>() : nullptr;
  if (_sound) _voice = std::make_shared<Voice>(_sound);
  _decoder = std::make_unique<VideoDecoder>(std::move(open), streamed, Display::Current() != nullptr, _sound);
  _playing = autoPlay;
}

void VideoPlayer::Close() {
  if (_decoder) _pending.push_back(VideoEvent::Closing);
  // Destroying the decoder joins its thread, so this can block until the reader gives up its
  // current step.
  _decoder = nullptr;
  _sound = nullptr;
  _voice = nullptr;
  _picture = nullptr;
  _position = _waited = 0;
  _ready = _playing = _seeking = _buffering = _finished = false;
}

void VideoPlayer::OnDisable() {
  Close();
  _pending.clear();
}

void VideoPlayer::Play() {
  if (!_decoder) return;
  if (_finished) Seek(0);
  // Before the video is ready this only records the wish; Advance then raises Started together
  // with ReadyToPlay.
  if (!std::exchange(_playing, true) && _ready) _pending.push_back(VideoEvent::Started);
}

void VideoPlayer::Pause() { _playing = false; }

void VideoPlayer::Stop() {
  Pause();
  Seek(0);
}

// Ignored until the first picture is there. With a duration of 60, a target of 75 becomes 60 and
// -3 becomes 0. Several seeks before the picture arrives raise StartedSeeking once.
void VideoPlayer::Seek(double seconds) {
  if (!_ready) return;
  _decoder->Seek(_position = std::max(0., std::min(seconds, Duration())));
  _finished = false;
  if (!std::exchange(_seeking, true)) _pending.push_back(VideoEvent::StartedSeeking);
}

bool VideoPlayer::HasAudio() const { return _decoder && _decoder->GetStatus().hasAudio; }
double VideoPlayer::Duration() const { return _decoder ? _decoder->GetStatus().duration : 0; }
double VideoPlayer::BufferedUntil() const { return _decoder ? _decoder->GetStatus().bufferedUntil : 0; }

VideoFormat VideoPlayer::Format() const { return _decoder ? _decoder->GetStatus().format : VideoFormat(); }
bool VideoPlayer::IsStalled() const { return _waited > kStalledAfter; }

std::vector<float> VideoPlayer::Spectrum(int bands) const {
  if (!_sound) return {};
  // Two channels alternate, so 64 bands take 256 values, of which the 128 at even places are the
  // left channel. While nothing plays they stay zero.
  std::vector<float> stereo(4 * bands), left;
  if (IsPlaying()) _sound->MixInto(stereo, static_cast<size_t>(_position * kSampleRate), 1.f / 32768, false);
  for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return SpectrumOf(left);
}

void VideoPlayer::Update() {
  if (_decoder) Advance();
  if (_voice) _voice->Follow(_position, mute ? 0 : volume, IsPlaying() && !_seeking && !_buffering, false);
  // The queue is emptied before the handlers run, so a handler may call Open or Stop; the events
  // this adds wait for the next Update.
  for (const VideoEvent event : std::exchange(_pending, {})) events.Invoke(event);
}

void VideoPlayer::Advance() {
  const double wanted = _position + (IsPlaying() && !_seeking && !_buffering ? Time::UnscaledDelta() : 0);
  // On the stepped clock the decoder is waited for, but a silent server only once.
  Show(_decoder->Advance(wanted, !Display::Live() && _waited == 0));
  const VideoDecoder::Status status = _decoder->GetStatus();
  const bool cut = _decoder->streamed && !Web::Reachable();
  // Any frame that is caught up resets the wait, so the limits apply to one unbroken gap and not
  // to the sum of short ones.
  const double waitedBefore = std::exchange(_waited, status.caughtUp ? 0 : _waited + Time::UnscaledDelta());
  if (!status.failure.empty() || cut || _waited > kGiveUpAfter) {
    Log::Warning("The video cannot be played: ", status.failure.empty() ? "no data comes" : status.failure);
    _pending.push_back(VideoEvent::Error);
    return Close();
  }
  if (waitedBefore <= kStalledAfter && _waited > kStalledAfter) _pending.push_back(VideoEvent::Stalled);
  // `starved` is compared with its former value, so each change raises one event. While it holds,
  // `wanted` stays put and the decoder can catch up.
  if (const bool starved = _ready && _waited > kBufferingAfter; std::exchange(_buffering, starved) != starved) {
    _pending.push_back(starved ? VideoEvent::StartedBuffering : VideoEvent::FinishedBuffering);
  }
  _position = std::min(wanted, status.duration);
  if (!status.caughtUp) return;

  if (!std::exchange(_ready, true)) {
    _pending.push_back(VideoEvent::ReadyToPlay);
    if (_playing) _pending.push_back(VideoEvent::Started);
    _pending.push_back(VideoEvent::FirstFrameReady);
  }
  if (std::exchange(_seeking, false)) _pending.push_back(VideoEvent::FinishedSeeking);
  if (!_playing || wanted < status.duration) return;
  _pending.push_back(VideoEvent::FinishedPlaying);
  // Both flags must be set before Play: `_finished` makes it seek to the beginning, and the
  // cleared `_playing` makes it raise Started again for the new round.
  _finished = true;
  _playing = false;
  if (loop) Play();
}

void VideoPlayer::CountPictures(bool shown) {
  _countedPictures += shown;
  _countedSeconds += Time::UnscaledDelta();
  // 30 pictures counted over 1.25 seconds give a rate of 24, and both counters start again from
  // zero.
  if (_countedSeconds >= 1) _displayRate = std::exchange(_countedPictures, 0) / std::exchange(_countedSeconds, 0);
}

void VideoPlayer::Show(const TexturePtr& picture) {
  CountPictures(picture != nullptr);
  if (!picture) return;
  if (!_picture || _picture->Width() != picture->Width() || _picture->Height() != picture->Height()) {
    _picture = picture;
    _picture->premultiplied = true;
    return;
  }
  // The pixels change hands, so that the texture on the graphics card stays.
  std::swap(_picture->Internal().bitmap, picture->Internal().bitmap);
  _picture->EditPixels();
  // After the swap `picture` holds the previous pixels, and those are what the decoder's thread
  // gets to free.
  _decoder->Recycle(picture);
}

void VideoPlayer::Draw(Painter& painter) const {
  if (!_picture) return;
  const Rect rect = LocalBounds();
  const Vec2 size{static_cast<float>(_picture->Width()), static_cast<float>(_picture->Height())};
  // A 1920 by 1080 picture in an 800 by 600 rectangle has the ratios 0.417 and 0.556. The smaller
  // shows all of it at 800 by 450, the larger covers the rectangle at about 1067 by 600. The
  // texture coordinates run upside down because the rows are stored top down.
  const auto [inside, outside] = std::minmax({rect.Width() / size.x, rect.Height() / size.y});
  painter.Fill(_picture, Rect::Around(rect.Center(), size * (fit == Fit::Inside ? inside : outside)), color,
               {{0, 1}, {1, 0}});
}

}  // namespace engine
