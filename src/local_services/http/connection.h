#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>

namespace local_services {

// One client's socket as the library reads and writes it. The whole request must arrive before a deadline,
// and an answer that the client stops taking is given up, so that no client holds a worker for long.
class Connection final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds RequestDeadline{5};
  // A paused video stops reading its stream, and opens it again where it was when it goes on.
  static constexpr std::chrono::seconds WriteStall{15};

  explicit Connection(socket_t socket) : _socket(socket) {}

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return _socket; }

  // The request is in and its route runs: from now on only a stall of the client counts against it.
  void Answering();
  // Since when the client has held things up: the start while its request is still coming in, later its
  // last progress. Any thread may ask.
  Clock::time_point StalledSince() const;

 private:
  ssize_t Receive(char* ptr, size_t size);
  bool Wait(short events, Clock::duration longest) const;
  Clock::duration LeftToRead() const { return _started + RequestDeadline - Clock::now(); }
  void Moved() { _progress = Clock::now().time_since_epoch().count(); }

  const socket_t _socket;
  const Clock::time_point _started = Clock::now();
  std::atomic<Clock::rep> _progress{_started.time_since_epoch().count()};
  std::atomic<bool> _answering = false;
  // The library reads a request's head a byte at a time.
  std::array<char, 4096> _buffer;
  std::size_t _begin = 0;
  std::size_t _end = 0;
};

}  // namespace local_services
