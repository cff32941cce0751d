#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/web.h"

namespace engine {

// One request on its way. `response` may be read once `done` is set.
struct Transfer {
  WebRequest request;
  WebResponse response;
  std::atomic<size_t> received = 0;
  std::atomic<bool> abandoned = false;
  std::atomic<bool> done = false;
};

// Runs all requests side by side with libcurl, on one thread. For the engine alone.
class Transport final {
 public:
  Transport();
  ~Transport();

  void Start(std::shared_ptr<Transfer> transfer);
  void Abandon(Transfer& transfer);
  // False if it is not done within that time of the machine's clock.
  bool WaitFor(const Transfer& transfer, std::chrono::milliseconds patience);

 private:
  class Handle;
  void Serve(const std::stop_token& stop);

  void* _multi;
  std::mutex _mutex;
  std::condition_variable _ended;
  std::vector<std::shared_ptr<Transfer>> _new;
  std::jthread _thread;
};

}  // namespace engine
