#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/drawing/texture.h"
#include "engine/routines/task.h"

namespace engine {

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

// Give a request a name before it goes into a `co_await` expression.
struct WebRequest {
  std::string url;
  std::string method = "GET";
  // Escaped and added to the address.
  NamedTexts query;
  NamedTexts headers;
  std::string body;
  // Seconds of the clock without a byte after which the request ends in an error.
  float timeout = 15;
  size_t maxReplyBytes = 256 << 20;
  // With the bytes received so far, on the main thread.
  std::function<void(size_t)> onProgress;
};

struct WebResponse {
  // 0 when no reply came.
  int status = 0;
  std::string body;
  // Empty exactly when a whole reply came with a status from 200 to 299.
  std::string error;
  // A "name: value" to a line.
  std::string headers;

  bool Ok() const { return error.empty(); }
};

// HTTP and HTTPS only, with certificates checked. Requests never block a frame, and answer on a later one.
class Web final {
 public:
  // Never fails as a task: look at the response.
  static Task<WebResponse> Send(WebRequest request);
  static Task<WebResponse> Get(std::string url);
  // Null when the picture cannot be had.
  static Task<TexturePtr> GetTexture(std::string url);
  // As `GetTexture`, but fetched once in a run and kept on disk for when the network is away.
  static Task<TexturePtr> GetCachedTexture(std::string url);

  // A blocking name look-up.
  static bool CanResolve(const std::string& host);
  // With false, look-ups, requests and streams fail as on a device without a network.
  static void SetReachable(bool reachable);
  static bool Reachable();

 private:
  friend class Engine;
  static void Deliver(bool waitForReplies);
  static void Reset();
};

// JSON in and out. A task fails, with the reason as its message, unless the reply is good JSON (or empty,
// which reads as null). Use `co_await`, or `Then(succeeded, failed)`.
class RestClient final {
 public:
  static Task<Json> Get(WebRequest request);
  static Task<Json> Post(WebRequest request, Json body);
};

}  // namespace engine
