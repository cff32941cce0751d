#pragma once

#include <coroutine>
#include <functional>

namespace engine {

// What a routine or a task can `co_await` to let time pass. Every wait lasts at least to its next moment.
class [[nodiscard]] Wait final {
 public:
  enum class Moment { Frame, PhysicsStep, EndOfFrame };

  explicit Wait(Moment moment, double seconds = 0, bool scaled = true)
      : _moment(moment), _seconds(seconds), _scaled(scaled) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  Moment _moment;
  double _seconds;
  bool _scaled;
};

inline Wait NextFrame() { return Wait(Wait::Moment::Frame); }
inline Wait Seconds(double seconds) { return Wait(Wait::Moment::Frame, seconds); }
// Goes on while the time scale is 0.
inline Wait RealSeconds(double seconds) { return Wait(Wait::Moment::Frame, seconds, false); }
inline Wait PhysicsStep() { return Wait(Wait::Moment::PhysicsStep); }
inline Wait EndOfFrame() { return Wait(Wait::Moment::EndOfFrame); }

}  // namespace engine
