/*
 * Reads and writes one client socket without blocking in recv or send: when the socket is not
 * ready, Wait polls it for at most the time left for the request or the write stall limit. Small
 * reads are served from a buffer. Each successful transfer records its time, which StalledSince
 * reports once Answering has been called.
 */
#include "local_services/http/connection.h"

#include <arpa/inet.h>
#include <poll.h>

#include <cstring>

namespace local_services {
namespace {

// Leaves ip and port as they were when the call fails or the address is not IPv4.
template <class Name>
void AddressOf(socket_t socket, Name name, std::string& ip, int& port) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  std::array<char, INET_ADDRSTRLEN> text{};
  if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
      inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
    ip = text.data();
    port = ntohs(address.sin_port);
  }
}

}  // namespace

// Bytes already buffered count first, as poll sees only what is still in the socket.
bool Connection::is_readable() const { return _begin < _end || Wait(POLLIN, LeftToRead()); }

bool Connection::is_writable() const { return Wait(POLLOUT, WriteStall); }

ssize_t Connection::read(char* ptr, size_t size) {
  if (_begin == _end) {
    // A large read may bypass the buffer only because it is empty here; otherwise bytes would
    // arrive out of order.
    if (size >= _buffer.size()) return Receive(ptr, size);
    const ssize_t received = Receive(_buffer.data(), _buffer.size());
    if (received <= 0) return received;
    _begin = 0;
    _end = static_cast<std::size_t>(received);
  }
  const std::size_t length = std::min(size, _end - _begin);
  std::memcpy(ptr, _buffer.data() + _begin, length);
  _begin += length;
  return static_cast<ssize_t>(length);
}

ssize_t Connection::Receive(char* ptr, size_t size) {
  for (;;) {
    if (const ssize_t received = recv(_socket, ptr, size, MSG_DONTWAIT); received >= 0) {
      Moved();
      return received;
    }
    // The time left is worked out anew on each pass, so repeated waits share one deadline.
    if (errno != EINTR && (errno != EAGAIN || !Wait(POLLIN, LeftToRead()))) return -1;
  }
}

ssize_t Connection::write(const char* ptr, size_t size) {
  for (;;) {
    if (const ssize_t sent = send(_socket, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL); sent >= 0) {
      Moved();
      return sent;
    }
    if (errno != EINTR && (errno != EAGAIN || !Wait(POLLOUT, WriteStall))) return -1;
  }
}

bool Connection::Wait(short events, Clock::duration longest) const {
  // Rounds up, so 0.4 ms left still waits 1 ms instead of counting as expired.
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(longest).count();
  if (milliseconds <= 0) return false;
  pollfd watched{.fd = _socket, .events = events, .revents = 0};
  int ready = 0;
  while ((ready = poll(&watched, 1, static_cast<int>(milliseconds))) < 0 && errno == EINTR) {
  }
  return ready > 0;
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const { AddressOf(_socket, getpeername, ip, port); }

void Connection::get_local_ip_and_port(std::string& ip, int& port) const { AddressOf(_socket, getsockname, ip, port); }

void Connection::Answering() {
  _answering = true;
  Moved();
}

Connection::Clock::time_point Connection::StalledSince() const {
  // Until the answer begins, bytes that trickle in do not count as progress.
  return _answering ? Clock::time_point(Clock::duration(_progress.load())) : _started;
}

}  // namespace local_services
