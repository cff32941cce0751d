/*
 * Passes connection tasks from the accept loop to a pool of threads that grows on demand. Add
 * queues a task and wakes or starts a thread, Work is the loop of each thread, and Finish lets
 * them drain the queue. The queue, idle count and stop flag are shared under one mutex.
 */
#include "local_services/http/workers.h"

namespace local_services {
namespace {

class Lent final : public httplib::TaskQueue {
 public:
  explicit Lent(Workers& workers) : _workers(workers) {}
  void enqueue(std::function<void()> task) override { _workers.Add(std::move(task)); }
  void shutdown() override { _workers.Finish(); }

 private:
  Workers& _workers;
};

}  // namespace

std::unique_ptr<httplib::TaskQueue> Workers::Lend() { return std::make_unique<Lent>(*this); }

void Workers::Add(std::function<void()> task) {
  using namespace std::chrono_literals;
  std::unique_lock lock(_mutex);
  const auto free = [this] { return _stopping || _tasks.size() < _idle || _threads.size() < _most; };
  while (!free()) {
    // Workers need the mutex to become idle, so it is not held during _makeRoom.
    lock.unlock();
    const bool cut = _makeRoom();
    lock.lock();
    _freed.wait_for(lock, cut ? 1s : 100ms, free);
  }
  if (_stopping) {
    lock.unlock();
    return task();
  }
  _tasks.push_back(std::move(task));
  // Idle threads may already be owed to queued tasks: with two idle, a third queued task needs a
  // new thread.
  if (_tasks.size() > _idle) {
    _threads.emplace_back(&Workers::Work, this);
  } else {
    _queued.notify_one();
  }
}

void Workers::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    ++_idle;
    _freed.notify_all();
    _queued.wait(lock, [this] { return _stopping || !_tasks.empty(); });
    --_idle;
    // An empty queue here means stopping, so queued tasks still run first.
    if (_tasks.empty()) return;
    const std::function<void()> task = std::move(_tasks.front());
    _tasks.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

void Workers::Stop() {
  const std::lock_guard lock(_mutex);
  _stopping = true;
  _queued.notify_all();
  _freed.notify_all();
}

void Workers::Finish() {
  Stop();
  // Joining under the mutex would deadlock with Work. Add starts no thread once _stopping is set,
  // so the list stays fixed.
  for (std::thread& thread : _threads) {
    if (thread.joinable()) thread.join();
  }
}

}  // namespace local_services
