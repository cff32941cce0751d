#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Mono sound at `kSampleRate`. Main thread only.
class Microphone final {
 public:
  static constexpr int kSampleRate = 16000;

  // False when there is no microphone, which is logged once.
  static bool Start();
  static void Stop();
  static bool IsRecording();
  // What has been heard since the last call.
  static std::vector<int16_t> Read();

  // Puts a microphone of our own in the device's place: it hears what `Feed` gives it at the clock's
  // pace, and silence after that.
  static void Simulate(bool simulate);
  static void Feed(std::span<const int16_t> samples);
};

}  // namespace engine
