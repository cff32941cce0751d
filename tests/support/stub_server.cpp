/*
 * Runs an HTTP server on its own thread, which looks up answers by path and records request
 * bodies, while the test changes and reads both through the same mutex. A silent answer holds its
 * request open until the server is destroyed.
 */
#include "tests/support/stub_server.h"

#include <httplib.h>

struct StubServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before the answer is chosen, so requests that get 404 or silence count too.
    bodies[request.path].push_back(request.body);
    const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
    response.status = answer.status;
    response.set_header("Connection", "close");
    // Waiting releases the mutex, so other requests and the test can go on meanwhile.
    if (answer.manner == Answer::Manner::Silent) stopped.wait(lock, [this] { return stopping; });
    if (answer.manner != Answer::Manner::CutShort) return response.set_content(answer.body, "text/plain");
    // Announces the full size but sends half, then fails: a body of 200 bytes stops after 100.
    response.set_content_provider(answer.body.size(), "text/plain", [answer](size_t, size_t, httplib::DataSink& sink) {
      sink.write(answer.body.data(), answer.body.size() / 2);
      return false;
    });
  }

  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Answer> answers;
  std::map<std::string, std::vector<std::string>> bodies;
  httplib::Server server;
  // Declared after `server`, since members are initialised in order and binding needs it.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread;
};

StubServer::StubServer() : _state(std::make_unique<State>()) {
  const auto serve = std::bind_front(&State::Serve, _state.get());
  _state->server.set_keep_alive_max_count(1).Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
  _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
  while (!_state->server.is_running()) std::this_thread::yield();
}

StubServer::~StubServer() {
  {
    const std::lock_guard lock(_state->mutex);
    // Silent requests must be woken before the join, or their handlers would keep the server from
    // ending.
    _state->stopping = true;
  }
  _state->stopped.notify_all();
  _state->server.stop();
  _state->thread.join();
}

std::string StubServer::Root() const { return "http://127.0.0.1:" + std::to_string(_state->port); }

void StubServer::Set(const std::string& path, Answer answer) {
  const std::lock_guard lock(_state->mutex);
  _state->answers[path] = std::move(answer);
}

std::vector<std::string> StubServer::TakeBodies(const std::string& path) {
  const std::lock_guard lock(_state->mutex);
  return std::exchange(_state->bodies[path], {});
}
