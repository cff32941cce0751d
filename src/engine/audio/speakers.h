#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Decoded stereo sound, which one thread may fill while another plays it. For the engine alone.
class Sound final {
 public:
  static constexpr int kRate = 44100;

  // Decodes the clip in the background.
  static std::shared_ptr<Sound> Of(const AudioClip& clip);

  // Positions count pairs of samples.
  void Write(size_t position, std::span<const int16_t> samples);
  // Adds to `mix` and answers the next position.
  size_t MixInto(std::span<float> mix, size_t position, float gain, bool loop) const;

 private:
  mutable std::mutex _mutex;
  std::vector<int16_t> _samples;
};

// One sound on its way to the speakers, for as long as it exists. Make them only when `Audible`.
class Voice final {
 public:
  explicit Voice(std::shared_ptr<const Sound> sound);
  ~Voice();

  // Whether there is a sound device; its lack is logged once.
  static bool Audible();
  static void PauseAll(bool paused);
  static void CloseDevice();

  // The sound runs on by itself, and jumps to `seconds` only when it has drifted from there.
  void Follow(double seconds, float gain, bool playing, bool loop);

 private:
  static void Fill(void*, uint8_t* bytes, int size);

  std::shared_ptr<const Sound> _sound;
  size_t _position = 0;
  float _gain = 0;
  bool _playing = false;
  bool _loop = false;
};

}  // namespace engine
