#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/texture.h"
#include "engine/video/video_format.h"

namespace engine {

class MediaReader;
class Sound;
class VideoDecoder;
class Voice;

struct VideoClip {
  std::string key;
  float length = 0;
  // Answers the encoded file, on any thread.
  std::function<std::string()> read;

  explicit operator bool() const { return static_cast<bool>(read); }
};

enum class VideoEvent {
  ReadyToPlay,
  Started,
  FirstFrameReady,
  FinishedPlaying,
  Closing,
  Error,
  Stalled,
  StartedSeeking,
  FinishedSeeking,
  StartedBuffering,
  FinishedBuffering,
};

std::string ToText(VideoEvent event);

// Plays a clip or a stream in the object's rectangle. Its position follows the clock, whatever the time
// scale, and its sound follows that position. Events are raised from the frame loop, never inside a call.
class VideoPlayer final : public Graphic {
 public:
  static constexpr bool kCopyable = false;
  static constexpr int kSampleRate = 44100;
  enum class Fit { Inside, Outside };

  VideoPlayer();
  ~VideoPlayer() override;

  void Open(const VideoClip& clip, bool autoPlay);
  // Only http and https. The request carries `headers`.
  void Open(const std::string& url, bool autoPlay);
  void Close();

  // After the end it starts again from the beginning.
  void Play();
  void Pause();
  // Pauses and goes back to the beginning.
  void Stop();
  void Seek(double seconds);

  bool IsOpen() const { return _decoder != nullptr; }
  bool IsReady() const { return _ready; }
  bool IsPlaying() const { return _ready && _playing; }
  bool IsSeeking() const { return _seeking; }
  bool IsBuffering() const { return _buffering; }
  bool IsStalled() const;
  bool IsFinished() const { return _finished; }
  bool HasAudio() const;
  double Position() const { return _position; }
  double Duration() const;
  // How far the stream has been read.
  double BufferedUntil() const;
  VideoFormat Format() const;
  // Pictures shown in a second, of late.
  float DisplayRate() const { return _displayRate; }
  // Of the left channel where it is now. Empty without a sound device.
  std::vector<float> Spectrum(int bands) const;

  void Draw(Painter& painter) const override;

  std::vector<std::pair<std::string, std::string>> headers;
  // For the next stream that is opened.
  VideoPreference preference;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  Fit fit = Fit::Inside;
  Event<VideoEvent> events;

 private:
  void Update() override;
  void OnDisable() override;
  void Begin(std::function<std::unique_ptr<MediaReader>(const std::atomic<bool>&)> open, bool streamed, bool autoPlay);
  void Advance();
  void CountPictures(bool shown);
  void Show(const TexturePtr& picture);

  std::unique_ptr<VideoDecoder> _decoder;
  std::shared_ptr<Sound> _sound;
  std::shared_ptr<Voice> _voice;
  TexturePtr _picture;
  std::vector<VideoEvent> _pending;
  double _position = 0;
  double _waited = 0;
  float _countedSeconds = 0;
  float _countedPictures = 0;
  float _displayRate = 0;
  bool _ready = false;
  bool _playing = false;
  bool _seeking = false;
  bool _buffering = false;
  bool _finished = false;
};

}  // namespace engine
