/*
 * Sends requests through a Transport and completes their tasks from Deliver, on the thread that
 * calls it. Send puts each request in `web.pending`, and Poll later reports its progress and
 * finishes it with the reply or a refusal. Textures and JSON are built on top of this as
 * coroutines that await the reply. Everything shared sits in `web`, which has no lock, so its
 * users must stay on one thread.
 */
#include "engine/web/web.h"

#include <netdb.h>

#include <list>
#include <set>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/routines/worker.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/web/transport.h"

namespace engine {
namespace {

struct Pending {
  std::shared_ptr<Transfer> transfer;
  TaskSource<WebResponse> answer;
  std::function<void(size_t)> onProgress;
  // Why it fails whatever the network says.
  std::string refusal;
  double lastProgress = Time::UnscaledNow();
  size_t received = 0;
  bool waitedFor = false;
};

struct {
  std::unique_ptr<Transport> transport;
  // A list, because a progress callback may send another request while Deliver walks through it,
  // and the element in hand must stay valid.
  std::list<Pending> pending;
  std::set<std::string> fetchedPictures;
  bool reachable = true;
} web;

constexpr const char* kUnreachable = "The network is unreachable";

// Answers whether the request has ended.
bool Poll(Pending& request) {
  Transfer& transfer = *request.transfer;
  // Read before `received`: once it is true the byte count is final, so the last progress call
  // reports the whole size.
  const bool done = transfer.done;
  if (const size_t received = transfer.received; std::exchange(request.received, received) != received) {
    request.lastProgress = Time::UnscaledNow();
    if (request.onProgress) Guarded(Within("a download's progress"), [&] { request.onProgress(received); });
  }
  if (!web.reachable) request.refusal = kUnreachable;
  // The time-out counts from the last new bytes, not from the start. With a timeout of 10, a
  // download that gets something every 8 seconds goes on.
  if (!done && Time::UnscaledNow() - request.lastProgress > transfer.request.timeout)
    request.refusal = "Request timeout";
  if (!request.refusal.empty()) {
    if (web.transport) web.transport->Abandon(transfer);
    // The transport's thread may still be writing to `transfer.response`, so a refused request is
    // answered with a fresh one.
    request.answer.Finish(WebResponse{.error = request.refusal});
  } else if (done) {
    request.answer.Finish(std::move(transfer.response));
  }
  return done || !request.refusal.empty();
}

Task<TexturePtr> DecodeOnWorker(std::string bytes) {
  const auto texture = std::make_shared<TexturePtr>();
  const Task<> decoding = RunOnWorker([texture, bytes = std::move(bytes)]() mutable {
    *texture = Texture::Decode(bytes);
    // Frees the encoded bytes on the worker as soon as they are decoded; clear() would keep the
    // memory.
    std::string().swap(bytes);
  });
  co_await decoding;
  co_return *texture;
}

Task<Json> ReadJsonReply(Task<WebResponse> reply) {
  const WebResponse response = co_await reply;
  if (!response.Ok()) throw std::runtime_error(response.error);
  co_return response.body.empty() ? Json() : Json::Parse(response.body);
}

}  // namespace

Task<WebResponse> Web::Send(WebRequest request) {
  // "/a" with page=2 and size=10 becomes "/a?page=2&size=10", while "/a?x=1" goes on with an
  // ampersand.
  for (const auto& [key, value] : request.query)
    request.url += Str(Contains(request.url, "?") ? '&' : '?', EscapeUrl(key), '=', EscapeUrl(value));
  // Refused requests are queued too, without being started, so their failure also comes from
  // Deliver and not from within Send.
  Pending& pending =
      web.pending.emplace_back(Pending{std::make_shared<Transfer>(), {}, std::exchange(request.onProgress, {})});
  for (const auto& [name, value] : request.headers) {
    if ((name + value).find_first_of("\r\n") != std::string::npos) pending.refusal = "A header holds a line break";
  }
  if (!web.reachable) pending.refusal = kUnreachable;
  // Must be in place before Start, after which the other thread reads it.
  pending.transfer->request = std::move(request);
  if (pending.refusal.empty()) {
    if (!web.transport) web.transport = std::make_unique<Transport>();
    web.transport->Start(pending.transfer);
  }
  return pending.answer.GetTask();
}

Task<WebResponse> Web::Get(std::string url) { return Send({.url = std::move(url)}); }

void Web::Deliver(bool waitForReplies) {
  for (Pending& request : web.pending) {
    // A server that stays silent is waited for once; after that the clock runs on to the time-out.
    constexpr std::chrono::seconds kPatience(5);
    if (!waitForReplies || !request.refusal.empty() || std::exchange(request.waitedFor, true)) continue;
    // Waits on as long as each 5 seconds bring new bytes. SIZE_MAX lets the first round in; if the
    // count then goes from 0 to 4096 it waits again, and if it is still 4096 after that it stops.
    for (size_t before = SIZE_MAX; std::exchange(before, request.transfer->received) != request.transfer->received;) {
      if (web.transport->WaitFor(*request.transfer, kPatience)) break;
    }
  }
  web.pending.remove_if(Poll);
}

Task<TexturePtr> Web::GetTexture(std::string url) {
  WebResponse response = co_await Get(url);
  if (!response.Ok()) co_return nullptr;
  co_return co_await DecodeOnWorker(std::move(response.body));
}

// Fetches an address until one picture has been decoded and saved, and from then on reads the file
// until Reset. If the fetch or the decoding gives no picture, the file kept from an earlier run is
// used. Only bytes that could be decoded replace that file.
Task<TexturePtr> Web::GetCachedTexture(std::string url) {
  const std::string path = Str(Application::PersistentDataPath(), "/cache/pictures/", HashOf(url));
  if (!web.fetchedPictures.contains(url)) {
    const WebResponse response = co_await Get(url);
    TexturePtr fresh;
    if (response.Ok()) fresh = co_await DecodeOnWorker(response.body);
    if (fresh && Files::Write(path, response.body)) web.fetchedPictures.insert(url);
    if (fresh) co_return fresh;
  }
  std::string kept = Files::Read(path).value_or("");
  co_return co_await DecodeOnWorker(std::move(kept));
}

// Blocks the calling thread while the name is looked up.
bool Web::CanResolve(const std::string& host) {
  addrinfo* found = nullptr;
  if (!web.reachable || getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) return false;
  freeaddrinfo(found);
  return true;
}

void Web::SetReachable(bool reachable) { web.reachable = reachable; }
bool Web::Reachable() { return web.reachable; }
// Replacing the transport joins its thread, and the requests still pending are dropped without
// passing through Poll.
void Web::Reset() { web = {}; }

Task<Json> RestClient::Get(WebRequest request) { return ReadJsonReply(Web::Send(std::move(request))); }

Task<Json> RestClient::Post(WebRequest request, Json body) {
  request.method = "POST";
  request.body = body.Dump();
  request.headers.emplace_back("Content-Type", "application/json");
  return ReadJsonReply(Web::Send(std::move(request)));
}

}  // namespace engine
