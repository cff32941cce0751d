#include "local_services/http/http_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "local_services/http/connection.h"
#include "local_services/http/workers.h"

namespace local_services {
namespace {

constexpr auto Loopback = "127.0.0.1";
// Far more than the app asks for at once; past it, a stalled client makes room.
constexpr std::size_t MostConnections = 128;
// A request on the loopback comes in at once, so one that takes longer is held up by its client.
constexpr auto StallGrace = std::chrono::milliseconds(500);

// The connection that the current thread serves, so that its route can say when the request is in.
thread_local Connection* serving = nullptr;

void StartAnswering() {
  if (serving) serving->Answering();
}

Request ToRequest(const httplib::Request& from, std::string body) {
  return {.captures = {std::next(from.matches.begin()), from.matches.end()},
          .parameters = from.params,
          .authorization = from.get_header_value("Authorization"),
          .cookies = from.get_header_value("Cookie"),
          .body = std::move(body)};
}

// The library trusts the client's numbers, so they are fitted to the file here.
void FitRange(httplib::Ranges& ranges, ssize_t size) {
  if (ranges.size() > 1) ranges.clear();
  for (auto& [first, last] : ranges) {
    if (first < 0) first = std::max<ssize_t>(0, size - std::exchange(last, -1));
    if (last < 0 || last >= size) last = size - 1;
    if (first > last) throw Refusal(416, "range_not_satisfiable");
  }
}

void SendFile(const Reply& reply, httplib::Ranges& ranges, httplib::Response& response) {
  std::error_code error;
  const auto size = std::filesystem::file_size(reply.file, error);
  auto file = std::make_shared<std::ifstream>(reply.file, std::ios::binary);
  if (error || !*file) throw Refusal(404, "not_found");
  FitRange(ranges, static_cast<ssize_t>(size));
  if (size == 0) return;
  response.set_header("Accept-Ranges", "bytes");
  response.set_content_provider(size, reply.type, [file](size_t offset, size_t length, httplib::DataSink& sink) {
    std::array<char, 64 * 1024> block;
    length = std::min(length, block.size());
    return file->seekg(offset).read(block.data(), length) && sink.write(block.data(), length);
  });
}

std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read, std::size_t limit) {
  if (request.is_multipart_form_data()) throw Refusal(415, "unsupported_type");
  std::string body;
  std::size_t size = 0;
  // What is too much is still read: a client that is cut off while it sends never sees the refusal.
  const bool whole = read([&](const char* data, size_t length) {
    size += length;
    if (size <= limit) body.append(data, length);
    return size <= limit + 16 * 1024 * 1024;
  });
  if (size > limit) throw Refusal(413, "too_large");
  if (!whole) throw Refusal(400, "incomplete_body");
  return body;
}

void Answer(const httplib::Request& request, httplib::Response& response, const std::function<Reply()>& route) {
  // The library applies these after the route has run; only a file is served in parts.
  auto& ranges = const_cast<httplib::Ranges&>(request.ranges);
  Reply reply;
  try {
    if (request.path.find("..") != std::string::npos) throw Refusal(400, "invalid_path");
    reply = route();
    if (!reply.file.empty()) return SendFile(reply, ranges, response);
  } catch (const Refusal& refusal) {
    response.status = refusal.status;
    reply = Reply::Of({{"error", refusal.what()}});
  } catch (const std::exception& failure) {
    spdlog::error("[LocalServices] {} {}: {}", request.method, request.path, failure.what());
    response.status = 500;
    reply = Reply::Of({{"error", "internal"}});
  }
  ranges.clear();
  response.set_content(reply.body, reply.type);
}

}  // namespace

// Serves one request to a connection, and knows the open ones, so that stopping never waits for a client and a
// stalled client can be cut when there is no room for a new one.
class HttpServer::Listener final : public httplib::Server {
 public:
  Listener() {
    new_task_queue = [this] { return _workers.Lend().release(); };
  }

  void Close() {
    const std::lock_guard lock(_mutex);
    _closed = true;
    _workers.Stop();
    for (const auto& [socket, connection] : _connections) shutdown(socket, SHUT_RDWR);
    if (const socket_t listening = svr_sock_.exchange(INVALID_SOCKET); listening != INVALID_SOCKET) {
      shutdown(listening, SHUT_RDWR);
      close(listening);
    }
  }

  // The library's queue of 5 overflows when a lesson asks for all its bundles, which costs a second.
  void LengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }

 private:
  bool process_and_close_socket(socket_t socket) override {
    Connection connection(socket);
    bool served = false;
    if (Admit(connection)) {
      bool closed = false;
      serving = &connection;
      served = process_request(connection, true, closed, nullptr);
      serving = nullptr;
    }
    const std::lock_guard lock(_mutex);
    _connections.erase(socket);
    close(socket);
    return served;
  }

  bool Admit(Connection& connection) {
    const std::lock_guard lock(_mutex);
    return !_closed && _connections.emplace(connection.socket(), &connection).second;
  }

  // Leaves the connection to its worker, which finds the socket shut and lets go.
  bool CutTheMostStalled() {
    const std::lock_guard lock(_mutex);
    const auto stalled = [](const auto& entry) { return entry.second->StalledSince(); };
    const auto most = std::ranges::min_element(_connections, std::less(), stalled);
    if (most == _connections.end() || Connection::Clock::now() - stalled(*most) < StallGrace) return false;
    shutdown(most->first, SHUT_RDWR);
    _connections.erase(most);
    return true;
  }

  std::mutex _mutex;
  std::map<socket_t, Connection*> _connections;
  bool _closed = false;
  Workers _workers{MostConnections, [this] { return CutTheMostStalled(); }};
};

HttpServer::HttpServer() : _listener(std::make_unique<Listener>()) {
  _listener->set_tcp_nodelay(true);
  // The library's default lets two processes share a port, which would mix up two copies of the app.
  _listener->set_socket_options([](socket_t listening) {
    const int yes = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
}

HttpServer::~HttpServer() {
  _listener->Close();
  if (_thread.joinable()) _thread.join();
}

void HttpServer::Get(const std::string& pattern, Route route) {
  _listener->Get(pattern, [route](const httplib::Request& request, httplib::Response& response) {
    StartAnswering();
    Answer(request, response, [&] { return route(ToRequest(request, "")); });
  });
}

void HttpServer::Post(const std::string& pattern, Route route, std::size_t bodyLimit) {
  _listener->Post(pattern, [route, bodyLimit](const httplib::Request& request, httplib::Response& response,
                                              const httplib::ContentReader& read) {
    Answer(request, response, [&] {
      std::string body = ReadBody(request, read, bodyLimit);
      StartAnswering();
      return route(ToRequest(request, std::move(body)));
    });
  });
}

int HttpServer::Bind(int port) {
  if (port == 0) return _listener->bind_to_any_port(Loopback);
  return _listener->bind_to_port(Loopback, port) ? port : -1;
}

void HttpServer::Start() {
  _listener->LengthenQueue();
  _thread = std::thread([this] { _listener->listen_after_bind(); });
}

}  // namespace local_services
