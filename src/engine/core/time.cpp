/*
 * Keeps the game's time in one shared `theClock`, which `Advance` moves and the getters read.
 * Between two steps the times of the frame stay fixed, so all code in a frame sees the same
 * moment.
 */
#include "engine/core/time.h"

#include <optional>

namespace engine {
namespace {

struct Clock {
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  long frames = 0;
  float scale = 1;
  bool inFixedStep = false;
  std::optional<std::chrono::system_clock::time_point> calendar;
} theClock;

}  // namespace

// A fixed step has the same length whatever the time scale.
float Time::Delta() { return theClock.inFixedStep ? kFixedDelta : theClock.delta; }
double Time::Now() { return theClock.now; }
float Time::UnscaledDelta() { return theClock.unscaledDelta; }
double Time::UnscaledNow() { return theClock.unscaledNow; }
long Time::FrameCount() { return theClock.frames; }
float Time::Scale() { return theClock.scale; }
void Time::SetScale(float scale) { theClock.scale = scale; }
std::chrono::system_clock::time_point Time::Calendar() {
  return theClock.calendar.value_or(std::chrono::system_clock::now());
}
void Time::SetCalendar(std::chrono::system_clock::time_point now) { theClock.calendar = now; }
// Also puts the scale back to 1 and hands the calendar back to the machine's clock.
void Time::Reset() { theClock = {}; }
void Time::SetInFixedStep(bool inside) { theClock.inFixedStep = inside; }

void Time::Advance(float seconds, bool paused) {
  // Stands before the pause check, since a set calendar must run on while frames and game time
  // stand still.
  if (theClock.calendar) *theClock.calendar += std::chrono::microseconds(static_cast<long>(seconds * 1e6));
  if (paused) return;
  ++theClock.frames;
  theClock.unscaledDelta = seconds;
  theClock.unscaledNow += seconds;
  // With a scale of 0.5, a frame of 0.02 seconds moves `now` by 0.01 and `unscaledNow` by 0.02.
  theClock.delta = seconds * theClock.scale;
  theClock.now += theClock.delta;
}

}  // namespace engine
