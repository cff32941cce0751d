#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/core/ref.h"
#include "engine/routines/wait.h"

namespace engine {

class Component;

namespace detail {

// Something that ends, well or badly, and can be waited for.
struct Outcome {
  // Logs a failure that nobody has looked at.
  virtual ~Outcome();
  void Rethrow();

  bool done = false;
  bool observed = false;
  std::exception_ptr failure;
};

// One running routine or task, with the routines nested in it.
struct Fiber {
  std::coroutine_handle<> root;
  std::coroutine_handle<> waiting;
  std::shared_ptr<Outcome> outcome;
  Ref<Component> owner;
  bool owned = false;
  bool isTask = false;
  bool running = false;

  std::shared_ptr<Outcome> awaited;
  Wait::Moment moment = Wait::Moment::Frame;
  long since = 0;
  double until = 0;
  bool scaled = true;
};

// Runs the coroutine up to its first wait.
std::shared_ptr<Fiber> StartFiber(std::coroutine_handle<> root, std::shared_ptr<Outcome> outcome,
                                  const Component* owner, bool isTask);
void StopFiber(Fiber& fiber);
void StopRoutinesOf(const Component& owner);
void SuspendUntil(std::coroutine_handle<> waiting, std::shared_ptr<Outcome> outcome);

// For the frame loop.
void ResumeFibers(Wait::Moment moment);
void StopAllFibers();

}  // namespace detail
}  // namespace engine
