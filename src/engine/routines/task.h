#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/routines/fiber.h"

namespace engine {

// The failure of a task whose component was destroyed. It is never logged.
struct TaskCancelled final : std::runtime_error {
  TaskCancelled() : std::runtime_error("the task was cancelled") {}
};

std::string MessageOf(const std::exception_ptr& failure);

namespace detail {

template <class T>
struct Result final : Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct Returns {
  void return_value(T value) { result->value.emplace(std::move(value)); }
  std::shared_ptr<Result<T>> result = std::make_shared<Result<T>>();
};

template <>
struct Returns<void> {
  void return_void() {}
  std::shared_ptr<Result<void>> result = std::make_shared<Result<void>>();
};

}  // namespace detail

// An asynchronous operation, written as a coroutine. It starts at once, goes on whether or not it is
// awaited, and always resumes on the main thread. A task that is a method of a component is cancelled
// when that component is destroyed. A failure reaches whoever awaits it, or else the log.
template <class T = void>
class Task final {
 public:
  struct promise_type : detail::Returns<T> {
    struct Start {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> self) const {
        detail::StartFiber(self, self.promise().result, self.promise().owner, true);
      }
      void await_resume() const noexcept {}
    };

    promise_type() = default;
    // Sees the coroutine's arguments, `*this` first. g++ 12 gives that an odd type, so only its address is tested.
    template <class Self, class... Rest>
    promise_type(Self&& self, Rest&&...) {
      if constexpr (std::is_convertible_v<decltype(&self), const Component*>) owner = &self;
    }

    Task get_return_object() { return Task(this->result); }
    Start initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void unhandled_exception() { this->result->failure = std::current_exception(); }

    const Component* owner = nullptr;
  };

  explicit Task(std::shared_ptr<detail::Result<T>> result) : _result(std::move(result)) {}

  bool Done() const { return _result->done; }
  bool Failed() const { return Done() && _result->failure; }
  // The answer of a task that is done; throws its failure.
  T Get() const {
    _result->Rethrow();
    if constexpr (!std::is_void_v<T>) return _result->value.value();
  }

  // Promise style: `failed` gets the message of the task's failure, or of a failure of `succeeded`.
  template <class Succeeded>
  Task<> Then(Succeeded succeeded, std::function<void(const std::string&)> failed = {}) const {
    return Follow(*this, std::move(succeeded), std::move(failed));
  }

  bool await_ready() const { return Done(); }
  void await_suspend(std::coroutine_handle<> waiting) const { detail::SuspendUntil(waiting, _result); }
  T await_resume() const {
    // An answer that no other task or source can reach any more is moved out, not copied.
    if constexpr (!std::is_void_v<T>) {
      if (_result.use_count() == 1) {
        _result->Rethrow();
        return std::move(_result->value.value());
      }
    }
    return Get();
  }

 private:
  template <class Succeeded>
  static Task<> Follow(Task task, Succeeded succeeded, std::function<void(const std::string&)> failed) {
    try {
      if constexpr (std::is_void_v<T>) {
        co_await task;
        succeeded();
      } else {
        T answer = co_await task;
        succeeded(std::move(answer));
      }
    } catch (const std::exception& failure) {
      if (!failed) throw;
      failed(failure.what());
    }
  }

  std::shared_ptr<detail::Result<T>> _result;
};

// The other end of a task that a callback finishes. Only the first answer counts.
template <class T = void>
class TaskSource final {
 public:
  Task<T> GetTask() const { return Task<T>(_result); }

  void Finish(auto&&... value) const {
    if (!std::exchange(_result->done, true)) _result->value.emplace(std::forward<decltype(value)>(value)...);
  }
  void Fail(std::exception_ptr failure) const {
    if (!std::exchange(_result->done, true)) _result->failure = std::move(failure);
  }
  void Fail(const std::string& message) const { Fail(std::make_exception_ptr(std::runtime_error(message))); }

 private:
  std::shared_ptr<detail::Result<T>> _result = std::make_shared<detail::Result<T>>();
};

}  // namespace engine
