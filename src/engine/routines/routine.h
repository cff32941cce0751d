#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routines/fiber.h"
#include "engine/routines/wait.h"

namespace engine {

// A timed sequence, written as a coroutine. It does nothing until it is given to
// `Component::StartRoutine`, or awaited by another routine or a task, as a part of which it then runs.
// Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine final {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
    bool nested = false;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const;
  void await_resume() const;

 private:
  friend class Component;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// A started routine. It tests true while the routine runs; awaiting it waits for its end.
class RoutineHandle final {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<detail::Fiber>& fiber) : _fiber(fiber) {}

  explicit operator bool() const;
  void Stop() const;

  bool await_ready() const { return !*this; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  std::weak_ptr<detail::Fiber> _fiber;
};

// Checks at once, then every frame. A lambda written in the `co_await` may capture only `this` and references.
Routine Until(std::function<bool()> condition);

// Calls `step` every frame, from this one on, with the share of `seconds` gone by; the last share is 1.
Routine Over(float seconds, std::function<void(float)> step);

}  // namespace engine
