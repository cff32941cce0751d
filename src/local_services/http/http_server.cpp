#include "local_services/http/http_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <set>

namespace local_services {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr time_t ReadTimeout = 10;
// A paused video stops reading its stream, and goes on later.
constexpr time_t WriteTimeout = 3600;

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

// Serves one request to a connection, and knows the open ones so that stopping never waits for a client.
class HttpServer::Listener final : public httplib::Server {
 public:
  void Close() {
    const std::lock_guard lock(_mutex);
    _closed = true;
    for (const socket_t connection : _connections) shutdown(connection, SHUT_RDWR);
    if (const socket_t listening = svr_sock_.exchange(INVALID_SOCKET); listening != INVALID_SOCKET) {
      shutdown(listening, SHUT_RDWR);
      close(listening);
    }
  }

  // The library's queue of 5 overflows when a lesson asks for all its bundles, which costs a second.
  void LengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }

 private:
  bool process_and_close_socket(socket_t connection) override {
    const auto serve = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, true, closed, nullptr);
    };
    const bool served =
        Admit(connection) && httplib::detail::process_client_socket(connection, ReadTimeout, 0, WriteTimeout, 0, serve);
    const std::lock_guard lock(_mutex);
    _connections.erase(connection);
    close(connection);
    return served;
  }

  bool Admit(socket_t connection) {
    const std::lock_guard lock(_mutex);
    return !_closed && _connections.insert(connection).second;
  }

  std::mutex _mutex;
  std::set<socket_t> _connections;
  bool _closed = false;
};

HttpServer::HttpServer() : _listener(std::make_unique<Listener>()) {
  _listener->set_tcp_nodelay(true);
  _listener->set_write_timeout(WriteTimeout);
  _listener->new_task_queue = [] { return new httplib::ThreadPool(8); };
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
    Answer(request, response, [&] { return route(ToRequest(request, "")); });
  });
}

void HttpServer::Post(const std::string& pattern, Route route, std::size_t bodyLimit) {
  _listener->Post(pattern, [route, bodyLimit](const httplib::Request& request, httplib::Response& response,
                                              const httplib::ContentReader& read) {
    Answer(request, response, [&] { return route(ToRequest(request, ReadBody(request, read, bodyLimit))); });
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
