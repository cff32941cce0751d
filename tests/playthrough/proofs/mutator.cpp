/*
 * Spoils bytes and JSON by draws from a seeded random source, and relays HTTP between the app and
 * the services, spoiling about one reply in four. While the relay stands, the settings that hold
 * service addresses lead to it; its end puts the old addresses back. Handler threads share the
 * random source under a lock.
 */
#include "tests/playthrough/proofs/mutator.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace playthrough {

using engine::Json;
using engine::RandomSource;

namespace {

Json OddValue(RandomSource& random) {
  static const Json values = Json::Parse(
      R"([null, true, 0, -1, 57, 2147483647, -2147483648, 9223372036854775807, 1e308, 0.5, "", "0", "../../x", "%", "a\r\nb: c",
          "99999999999999", "\u0000", "한", [], [[]], [null, 1], {}, {"": {}}])");
  return values[random.Range(0, static_cast<int>(values.Size()))];
}

// Goes down one random branch and stops at a value with nothing inside, or at any level one time
// in eight. In {"a": [1, 2]} it may swap the whole object, drop "a", swap the array, or swap just
// the 1 or the 2.
Json WithOneValueSpoilt(const Json& json, RandomSource& random) {
  if (json.Size() == 0 || random.Range(0, 8) == 0) return OddValue(random);
  const int chosen = random.Range(0, static_cast<int>(json.Size()));
  if (json.IsArray()) {
    std::vector<Json> items = json.Items();
    items[chosen] = WithOneValueSpoilt(items[chosen], random);
    return Json::Array(std::move(items));
  }
  const auto& [key, value] = json.Members()[chosen];
  Json copy = json;
  random.Range(0, 5) == 0 ? copy.Remove(key) : void(copy.Set(key, WithOneValueSpoilt(value, random)));
  return copy;
}

}  // namespace

std::string Mutated(std::string bytes, RandomSource& random) {
  if (const auto json = Json::TryParse(bytes); json && random.Range(0, 4) > 0)
    return WithOneValueSpoilt(*json, random).Dump();
  const auto place = [&] { return static_cast<size_t>(random.Range(0, static_cast<int>(bytes.size()))); };
  // The cut falls before the last byte at the latest, so something is lost. Empty input must end
  // here, as the loop below would write outside it.
  if (bytes.empty() || random.Range(0, 3) == 0) return bytes.substr(0, place());
  // 5000 bytes get 1 + 2 = 3 random writes.
  for (size_t flips = 1 + bytes.size() / 2000; flips > 0; --flips) bytes[place()] = static_cast<char>(random.Next());
  return bytes;
}

struct MutatingProxy::State {
  void Forward(const httplib::Request& request, httplib::Response& response) {
    httplib::Request onward;
    onward.method = request.method;
    onward.path = request.target;
    onward.body = request.body;
    for (const char* name : {"Authorization", "Content-Type", "Cookie", "Host"}) {
      if (request.has_header(name)) onward.set_header(name, request.get_header_value(name));
    }
    const auto reply = httplib::Client(services).send(onward);
    // Taken after the service has answered, so that a slow request does not hold up the others.
    const std::lock_guard lock(mutex);
    // Range is not among the headers passed on, so a 200 with the whole body can answer a request
    // for a part.
    response.status = !reply ? 502 : reply->status == 200 && !request.ranges.empty() ? 206 : reply->status;
    if (reply) response.body = random.Range(0, 4) == 0 ? Mutated(reply->body, random) : reply->body;
  }

  RandomSource random;
  // Read before the constructor redirects content_root; read later, it would make the proxy call
  // itself.
  const std::string services = engine::Settings::Text("content_root");
  std::vector<std::pair<std::string, std::string>> replaced;
  std::mutex mutex;
  httplib::Server server;
  // Declared last, so that it is joined first, while the server and the mutex still exist.
  std::jthread thread;
};

MutatingProxy::MutatingProxy(uint64_t seed) : _state(new State{RandomSource(seed)}) {
  const auto forward = std::bind_front(&State::Forward, _state.get());
  _state->server.Get(".*", forward).Post(".*", forward).set_tcp_nodelay(true).set_keep_alive_max_count(1);
  const std::string root = engine::Str("http://127.0.0.1:", _state->server.bind_to_any_port("127.0.0.1"));
  _state->thread = std::jthread([this] { _state->server.listen_after_bind(); });
  while (!_state->server.is_running()) std::this_thread::yield();

  for (const char* key : {"version_root", "bundle_root", "content_root", "content_test_root", "image_root",
                          "handwriting_root", "account_root", "log_root", "push_root"}) {
    _state->replaced.emplace_back(key, engine::Settings::Text(key));
    engine::Settings::Set(key, engine::Replace(engine::Settings::Text(key), _state->services, root));
  }
}

MutatingProxy::~MutatingProxy() {
  // The settings go back first, so that requests made from here on miss the server that is about
  // to stop.
  for (const auto& [key, value] : _state->replaced) engine::Settings::Set(key, value);
  _state->server.stop();
}

}  // namespace playthrough
