#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/video/media_reader.h"

namespace engine {

class Sound;

// Reads and decodes a video on its own thread, a little ahead of the player. For the engine alone.
class VideoDecoder final {
 public:
  using Opener = std::function<std::unique_ptr<MediaReader>(const std::atomic<bool>& abandon)>;

  struct Status {
    bool opened = false;
    bool hasAudio = false;
    double duration = 0;
    VideoFormat format;
    double bufferedUntil = 0;
    // Whether the picture for the time last asked for is there.
    bool caughtUp = false;
    std::string failure;
  };

  // Without `decodePictures` only their times are read. `sound` may be null.
  VideoDecoder(Opener open, bool streamed, bool decodePictures, std::shared_ptr<Sound> sound);
  ~VideoDecoder();

  Status GetStatus() const;
  void Seek(double seconds);
  // Answers the newest picture due by `seconds`, rows top down, if there is a new one. With `wait`, gives
  // the thread a moment to get there.
  TexturePtr Advance(double seconds, bool wait);
  // Lets the thread free a picture that is done with: a large one takes a while to give back.
  void Recycle(TexturePtr picture);

  const bool streamed;

 private:
  void Work(const Opener& open);
  void WorkOnce(MediaReader& reader, std::unique_lock<std::mutex>& lock);
  bool WantsPicture() const { return _pictures.size() < 3 && !_packets.empty(); }
  bool WantsPacket() const { return !_allRead && (_status.bufferedUntil < _playhead + 2 || _packets.empty()); }

  const bool _decodePictures;
  const std::shared_ptr<Sound> _sound;
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::atomic<bool> _abandon = false;
  Status _status;
  std::deque<MediaReader::Packet> _packets;
  std::deque<MediaReader::Picture> _pictures;
  std::vector<TexturePtr> _spent;
  std::optional<double> _seekTo;
  double _playhead = 0;
  double _notBefore = 0;
  bool _allRead = false;
  bool _allDecoded = false;
  std::jthread _thread;
};

}  // namespace engine
