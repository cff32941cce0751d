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

namespace engine {

class MediaReader;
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
  bool IsFinished() const { return _finished; }
  bool HasAudio() const;
  double Position() const { return _position; }
  double Duration() const;
  // How far the stream has been read.
  double BufferedUntil() const;

  void Draw(Painter& painter) const override;

  std::vector<std::pair<std::string, std::string>> headers;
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
  void Show(const TexturePtr& picture);

  std::unique_ptr<VideoDecoder> _decoder;
  std::shared_ptr<Voice> _voice;
  TexturePtr _picture;
  std::vector<VideoEvent> _pending;
  double _position = 0;
  double _waited = 0;
  bool _ready = false;
  bool _playing = false;
  bool _seeking = false;
  bool _buffering = false;
  bool _finished = false;
};

}  // namespace engine
