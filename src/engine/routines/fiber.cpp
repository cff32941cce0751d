/*
 * Runs coroutines in turns from the frame loop. `StartFiber` lists a fiber and runs it to its
 * first wait, where `Wait::await_suspend` or `SuspendUntil` notes in the current fiber what to
 * resume and when. `ResumeFibers` then resumes those that are due and sweeps out those that ended.
 * The scheduler has no lock, so all of this belongs to one thread, and these waits work only
 * inside a fiber.
 */
#include "engine/routines/fiber.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/objects/object.h"
#include "engine/routines/task.h"

namespace engine {
namespace detail {
namespace {

struct Scheduler {
  // Shared pointers keep a `Fiber&` valid when a running fiber starts another and the vector
  // grows.
  std::vector<std::shared_ptr<Fiber>> fibers;
  Fiber* current = nullptr;
  // Counts the calls of `ResumeFibers`.
  long pass = 0;
};

Scheduler& TheScheduler() {
  static auto* scheduler = new Scheduler;
  return *scheduler;
}

// The failure must not be null, as rethrowing null is undefined.
bool IsCancellation(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const TaskCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

void FreeFrame(Fiber& fiber) {
  // The root is emptied before it is destroyed, so a second call, or one from a destructor in the
  // frame, does nothing.
  if (const auto root = std::exchange(fiber.root, {})) root.destroy();
  fiber.awaited.reset();
}

void Resume(Fiber& fiber) {
  // A fiber can start another while it runs, so the outer one is put back afterwards.
  Fiber* const outer = std::exchange(TheScheduler().current, &fiber);
  fiber.running = true;
  // Must come before the resume, which may set a new one. Left in place, it would make `IsDue`
  // ignore a later timed wait.
  fiber.awaited.reset();
  fiber.waiting.resume();
  fiber.running = false;
  TheScheduler().current = outer;
  if (fiber.root.done()) fiber.outcome->done = true;
}

bool IsDue(const Fiber& fiber, Wait::Moment moment) {
  if (fiber.awaited) return fiber.awaited->done && moment == Wait::Moment::Frame;
  // Sums of frame times fall a hair short of round numbers.
  constexpr double kSlack = 1e-5;
  // Several physics steps can share a frame, so waits other than for a frame count passes. One
  // made in pass 7 is due in pass 8 at the earliest.
  const long now = moment == Wait::Moment::Frame ? Time::FrameCount() : TheScheduler().pass;
  return fiber.moment == moment && now > fiber.since &&
         (fiber.scaled ? Time::Now() : Time::UnscaledNow()) + kSlack >= fiber.until;
}

bool ResumeDue(Wait::Moment moment, bool onlyAwaiting) {
  auto& fibers = TheScheduler().fibers;
  bool anyEnded = false;
  // Resumed fibers may add to the list, hence the index and the fresh size each time.
  for (size_t i = 0; i < fibers.size(); ++i) {
    Fiber& fiber = *fibers[i];
    if (fiber.outcome->done) continue;
    // `owned` tells a fiber whose owner is gone from one that never had an owner.
    if (fiber.owned && !fiber.owner) {
      StopFiber(fiber);
    } else if ((fiber.awaited || !onlyAwaiting) && IsDue(fiber, moment)) {
      Resume(fiber);
    }
    anyEnded |= fiber.outcome->done;
  }
  return anyEnded;
}

void Sweep() {
  auto& fibers = TheScheduler().fibers;
  const auto ended = std::ranges::stable_partition(fibers, [](const auto& fiber) { return !fiber->outcome->done; });
  // Ended fibers leave the list before their frames go, because destructors in a frame may start
  // or stop fibers.
  const std::vector gone(ended.begin(), ended.end());
  fibers.erase(ended.begin(), ended.end());
  for (const auto& fiber : gone) FreeFrame(*fiber);
}

}  // namespace

Outcome::~Outcome() {
  if (failure && !observed && !IsCancellation(failure)) Log::Fault("[Exception] a task failed: ", MessageOf(failure));
}

void Outcome::Rethrow() {
  observed = true;
  if (failure) std::rethrow_exception(failure);
}

std::shared_ptr<Fiber> StartFiber(std::coroutine_handle<> root, std::shared_ptr<Outcome> outcome,
                                  const Component* owner, bool isTask) {
  auto fiber = std::make_shared<Fiber>(Fiber{.root = root,
                                             .waiting = root,
                                             .outcome = std::move(outcome),
                                             .owner = const_cast<Component*>(owner),
                                             .owned = owner != nullptr,
                                             .isTask = isTask});
  TheScheduler().fibers.push_back(fiber);
  Resume(*fiber);
  return fiber;
}

void StopFiber(Fiber& fiber) {
  // A fiber that has ended keeps its result, and a second stop does nothing.
  if (std::exchange(fiber.outcome->done, true)) return;
  // Whoever awaits a stopped task gets this failure, while awaiting a stopped routine just goes
  // on.
  if (fiber.isTask) fiber.outcome->failure = std::make_exception_ptr(TaskCancelled());
  // One that stops itself runs on to its next wait; the sweep frees it.
  if (!fiber.running) FreeFrame(fiber);
}

void StopRoutinesOf(const Component& owner) {
  const auto& fibers = TheScheduler().fibers;
  for (size_t i = 0; i < fibers.size(); ++i) {
    // Tasks are left to `ResumeDue`, which cancels them once the owner is gone.
    if (!fibers[i]->isTask && fibers[i]->owner.Get() == &owner) StopFiber(*fibers[i]);
  }
}

void SuspendUntil(std::coroutine_handle<> waiting, std::shared_ptr<Outcome> outcome) {
  // This is the innermost coroutine, not the root, so a nested routine goes on where it paused.
  TheScheduler().current->waiting = waiting;
  TheScheduler().current->awaited = std::move(outcome);
}

void ResumeFibers(Wait::Moment moment) {
  ++TheScheduler().pass;
  // A chain of tasks that await each other unwinds within the frame.
  for (bool again = ResumeDue(moment, false); again;) again = ResumeDue(moment, true);
  Sweep();
}

void StopAllFibers() {
  auto& fibers = TheScheduler().fibers;
  for (size_t i = 0; i < fibers.size(); ++i) StopFiber(*fibers[i]);
  Sweep();
}

}  // namespace detail

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  detail::Fiber& fiber = *detail::TheScheduler().current;
  fiber.waiting = waiting;
  fiber.moment = _moment;
  // Must use the same counter as `IsDue`.
  fiber.since = _moment == Moment::Frame ? Time::FrameCount() : detail::TheScheduler().pass;
  fiber.scaled = _scaled;
  fiber.until = (_scaled ? Time::Now() : Time::UnscaledNow()) + _seconds;
}

void Routine::promise_type::unhandled_exception() {
  failure = std::current_exception();
  // A nested routine's failure is rethrown in its caller by `Routine::await_resume`, so only the
  // outermost one logs it.
  if (nested || detail::IsCancellation(failure)) return;
  const Ref<Component>& owner = detail::TheScheduler().current->owner;
  Log::Fault("[Exception] a routine of ", owner ? owner->Owner().Path() : "nobody", ": ", MessageOf(failure));
}

std::string MessageOf(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "an unknown failure";
  }
}

}  // namespace engine
