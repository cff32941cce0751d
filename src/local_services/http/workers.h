#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace local_services {

// Serves each connection on a thread of its own, up to `most` at once. Past that the accept loop waits here,
// new clients wait in the listening queue, and `makeRoom` is asked until a thread is free; it answers
// whether it cut a connection.
class Workers final {
 public:
  Workers(std::size_t most, std::function<bool()> makeRoom) : _most(most), _makeRoom(std::move(makeRoom)) {}
  ~Workers() { Finish(); }

  // A queue for the library, which deletes the one it is given when it stops listening; the workers stay, so
  // that closing can still reach them.
  std::unique_ptr<httplib::TaskQueue> Lend();

  void Add(std::function<void()> task);
  // Waits for room no longer: the server is closing, and a task that comes later runs on the caller's thread.
  void Stop();
  // Runs what is queued, then joins the threads.
  void Finish();

 private:
  void Work();

  const std::size_t _most;
  const std::function<bool()> _makeRoom;
  std::mutex _mutex;
  std::condition_variable _queued;
  std::condition_variable _freed;
  std::deque<std::function<void()>> _tasks;
  std::vector<std::thread> _threads;
  std::size_t _idle = 0;
  bool _stopping = false;
};

}  // namespace local_services
