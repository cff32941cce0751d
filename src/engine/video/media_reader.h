#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/drawing/texture.h"
#include "engine/video/video_format.h"

struct AVPacket;

namespace engine {

// Takes an Ogg or MP4 file apart with FFmpeg. It blocks, and throws when the file is unreadable. For the engine alone.
class MediaReader final {
 public:
  struct Packet {
    std::shared_ptr<AVPacket> data;
    bool video = false;
    double time = 0;
  };
  struct Picture {
    double time = 0;
    TexturePtr texture;
  };

  explicit MediaReader(std::string bytes);
  // `headers` are whole lines. Setting `abandon` ends any wait for the network.
  MediaReader(const std::string& url, const std::string& headers, const std::atomic<bool>& abandon,
              const VideoPreference& preference = {});
  ~MediaReader();

  double Duration() const;
  bool HasAudio() const;
  VideoFormat Format() const;
  // Nothing at the end.
  std::optional<Packet> ReadPacket();
  // To the key frame at or before that time.
  void Seek(double seconds);

  // Gives stereo samples at `Sound::kRate`, with their time.
  void DecodeSound(const Packet& packet, const std::function<void(double, std::span<const int16_t>)>& take);
  // Gives the pictures from `notBefore` on. An empty packet gives those still held back.
  std::vector<Picture> DecodePictures(const Packet& packet, double notBefore);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
