/*
 * Runs work on up to four threads and carries results back to the main thread. Work goes through
 * `Add` to a queue served by `Serve`; what must happen on the main thread goes through `Post` and
 * waits for `RunPostedActions`. One mutex guards the queues, the counter and the stop flag.
 */
#include "engine/routines/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/guard.h"

namespace engine {
namespace {

class Workers {
 public:
  void Add(std::function<void()> work) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
    // Unfinished work is both queued and running. A second piece added while the first runs makes
    // 2 > 1 and starts a second thread; with four threads busy, a fifth piece waits.
    if (++_unfinished > _threads.size() && _threads.size() < kMaxThreads) _threads.emplace_back([this] { Serve(); });
    _wake.notify_one();
  }

  // Must not be called from a worker, whose own work would keep the count above 0. Posted actions
  // may still be pending afterwards.
  void WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _unfinished == 0; });
  }

  void Stop() {
    WaitUntilIdle();
    SetStopping(true);
    // Destroying a `jthread` joins it, so the mutex must be free here for `Serve` to wake and see
    // the flag.
    _threads.clear();
    SetStopping(false);
    // Drops the remaining actions without running them.
    TakePosted();
  }

  void Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(action));
  }

  std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_posted, {});
  }

 private:
  static constexpr size_t kMaxThreads = 4;

  void SetStopping(bool stopping) {
    const std::lock_guard lock(_mutex);
    _stopping = stopping;
    _wake.notify_all();
  }

  void Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      if (_stopping) return;
      std::function<void()> work = std::move(_queue.front());
      _queue.pop_front();
      lock.unlock();
      Guarded(Within("a worker"), work);
      // Lets go of the captures while unlocked, since their destructors may call `Add` or `Post`,
      // and before the work counts as finished.
      work = nullptr;
      lock.lock();
      if (--_unfinished == 0) _idle.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake, _idle;
  std::deque<std::function<void()>> _queue;
  std::vector<std::function<void()>> _posted;
  std::vector<std::jthread> _threads;
  size_t _unfinished = 0;
  bool _stopping = false;
};

Workers& TheWorkers() {
  static auto* workers = new Workers;
  return *workers;
}

}  // namespace

Task<> RunOnWorker(std::function<void()> work) {
  const TaskSource<> source;
  TheWorkers().Add([work = std::move(work), source]() mutable {
    std::exception_ptr failure;
    try {
      work();
    } catch (...) {
      // The failure is carried over rather than set here, because an `Outcome` has no lock and is
      // read on the main thread.
      failure = std::current_exception();
    }
    // Both go back, so that what they hold is let go on the main thread.
    PostToMainThread([work = std::move(work), source = std::move(source), failure] {
      failure ? source.Fail(failure) : source.Finish();
    });
  });
  return source.GetTask();
}

void PostToMainThread(std::function<void()> action) { TheWorkers().Post(std::move(action)); }

void detail::RunInBackground(std::function<void()> work) { TheWorkers().Add(std::move(work)); }
void detail::WaitForWorkers() { TheWorkers().WaitUntilIdle(); }
void detail::StopWorkers() { TheWorkers().Stop(); }

void detail::RunPostedActions() {
  // The list is taken whole, so an action posted by one of these waits for the next call.
  for (const auto& action : TheWorkers().TakePosted()) Guarded(Within("a posted action"), action);
}

}  // namespace engine
