#pragma once

#include <chrono>

namespace engine {

// The one clock. It moves only when the engine steps a frame.
class Time final {
 public:
  static constexpr float kFixedDelta = 0.02f;

  // Seconds of game time in this frame; within a physics step, that step's length.
  static float Delta();
  static double Now();
  // The same without the time scale.
  static float UnscaledDelta();
  static double UnscaledNow();
  static long FrameCount();

  static float Scale();
  static void SetScale(float scale);

  // The calendar's time, which also runs while the app is paused.
  static std::chrono::system_clock::time_point Calendar();
  // From here on the calendar follows the stepped frames instead of the machine.
  static void SetCalendar(std::chrono::system_clock::time_point now);

 private:
  friend class Engine;
  static void Reset();
  static void Advance(float seconds, bool paused);
  static void SetInFixedStep(bool inside);
};

}  // namespace engine
