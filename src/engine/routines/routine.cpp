/*
 * Nests routines within one fiber, and lets a started routine be watched, stopped or awaited.
 */
#include "engine/routines/routine.h"

#include "engine/core/time.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const {
  _handle.promise().caller = caller;
  _handle.promise().nested = true;
  // Returning the handle runs the nested routine at once; its final suspend hands control back to
  // `caller`.
  return _handle;
}

void Routine::await_resume() const {
  if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

RoutineHandle::operator bool() const {
  const auto fiber = _fiber.lock();
  return fiber && !fiber->outcome->done;
}

void RoutineHandle::Stop() const {
  if (const auto fiber = _fiber.lock()) detail::StopFiber(*fiber);
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const {
  // The lock succeeds because `await_ready` skips suspension unless the fiber lives.
  detail::SuspendUntil(waiting, _fiber.lock()->outcome);
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine Over(float seconds, std::function<void(float)> step) {
  // With 1 second and frames of 0.25, the steps are 0.25, 0.5, 0.75 and 1. A length of 0 goes
  // straight to the last.
  for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
    step(elapsed / seconds);
    co_await NextFrame();
  }
  step(1);
}

}  // namespace engine
