/*
 * Runs a MediaReader on a thread of its own and passes its pictures to the player. Packets go from
 * the reader into `_packets`, come out decoded into `_pictures`, and textures that are done with
 * return through `_spent` to be freed. Both threads share this state under `_mutex` and wake each
 * other through `_changed`. The player leaves its wishes in `_seekTo` and `_playhead`, and the
 * thread looks at them between steps.
 */
#include "engine/video/video_decoder.h"

#include <utility>

#include "engine/audio/speakers.h"

namespace engine {

VideoDecoder::VideoDecoder(Opener open, bool streamed, bool decodePictures, std::shared_ptr<Sound> sound)
    : streamed(streamed),
      _decodePictures(decodePictures),
      _sound(std::move(sound)),
      _thread([this, open = std::move(open)] { Work(open); }) {}

// `_thread` is the last member and so is destroyed first: its join waits for Work to return while
// the mutex and the queues still exist. The lock is released before that join.
VideoDecoder::~VideoDecoder() {
  const std::lock_guard lock(_mutex);
  _abandon = true;
  _changed.notify_all();
}

VideoDecoder::Status VideoDecoder::GetStatus() const {
  const std::lock_guard lock(_mutex);
  return _status;
}

void VideoDecoder::Seek(double seconds) {
  const std::lock_guard lock(_mutex);
  _seekTo = _playhead = seconds;
  for (MediaReader::Picture& picture : _pictures) _spent.push_back(std::move(picture.texture));
  _pictures.clear();
  _allDecoded = _status.caughtUp = false;
  _changed.notify_all();
}

TexturePtr VideoDecoder::Advance(double seconds, bool wait) {
  std::unique_lock lock(_mutex);
  _playhead = seconds;
  TexturePtr newest;
  // With pictures at 0.00, 0.04 and 0.08 and `seconds` at 0.05, the first goes to `_spent`, the
  // second is returned and the third stays. Only a later picture in the queue, or the end, shows
  // that nothing due is still to come.
  const auto catchUp = [&] {
    for (; !_pictures.empty() && _pictures.front().time <= seconds; _pictures.pop_front()) {
      if (newest) _spent.push_back(std::move(newest));
      newest = std::move(_pictures.front().texture);
    }
    _changed.notify_all();
    _status.caughtUp = !_pictures.empty() || _allDecoded;
    return _status.caughtUp || !_status.failure.empty();
  };
  _changed.wait_for(lock, std::chrono::seconds(wait ? 10 : 0), catchUp);
  return newest;
}

void VideoDecoder::Work(const Opener& open) {
  std::unique_lock lock(_mutex, std::defer_lock);
  try {
    const std::unique_ptr<MediaReader> reader = open(_abandon);
    lock.lock();
    _status = {
        .opened = true, .hasAudio = reader->HasAudio(), .duration = reader->Duration(), .format = reader->Format()};
    while (!_abandon) WorkOnce(*reader, lock);
  } catch (const std::exception& failure) {
    // The reader throws with the lock released, the check for a cut file with the lock held.
    if (!lock) lock.lock();
    _status.failure = failure.what();
    _changed.notify_all();
  }
}

void VideoDecoder::Recycle(TexturePtr picture) {
  const std::lock_guard lock(_mutex);
  _spent.push_back(std::move(picture));
  _changed.notify_all();
}

// The lock is let go around everything that takes time.
void VideoDecoder::WorkOnce(MediaReader& reader, std::unique_lock<std::mutex>& lock) {
  if (!_spent.empty()) {
    std::vector<TexturePtr> spent = std::exchange(_spent, {});
    lock.unlock();
    spent.clear();
    lock.lock();
  } else if (const auto target = std::exchange(_seekTo, {})) {
    constexpr double kOneFrame = 0.1;
    _packets.clear();
    _allRead = false;
    // Starts a little early to keep the picture already on show at the target: a seek to 12 keeps
    // pictures from 11.9 on.
    _notBefore = (_status.bufferedUntil = *target) - kOneFrame;
    lock.unlock();
    reader.Seek(*target);
    lock.lock();
  } else if (WantsPicture()) {
    const MediaReader::Packet packet = std::move(_packets.front());
    _packets.pop_front();
    lock.unlock();
    const auto pictures =
        _decodePictures ? reader.DecodePictures(packet, _notBefore) : std::vector<MediaReader::Picture>{{packet.time}};
    lock.lock();
    // A seek arrived during decoding, so these pictures belong to the old place and must not enter
    // the emptied queue.
    if (_seekTo) return;
    _pictures.insert(_pictures.end(), pictures.begin(), pictures.end());
    _allDecoded = !packet.data;
    _changed.notify_all();
  } else if (WantsPacket()) {
    constexpr double kLongestSound = 1800;
    lock.unlock();
    const auto packet = reader.ReadPacket();
    if (packet && _sound) {
      reader.DecodeSound(*packet, [this](double time, std::span<const int16_t> samples) {
        if (time >= 0 && time < kLongestSound) _sound->Write(std::lround(time * Sound::kRate), samples);
      });
    }
    lock.lock();
    _allRead = !packet;
    if (_allRead && _status.bufferedUntil < _status.duration - 1) throw std::runtime_error("the video is cut short");
    // After a seek the packets start at the key frame, so the maximum keeps this from falling
    // below the target.
    if (packet) _status.bufferedUntil = std::max(_status.bufferedUntil, packet->time);
    if (!packet || packet->video) _packets.push_back(packet.value_or(MediaReader::Packet()));
  } else {
    _changed.wait(lock);
  }
}

}  // namespace engine
