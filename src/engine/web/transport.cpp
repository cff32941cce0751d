/*
 * Performs HTTP transfers with one libcurl multi handle that a single thread drives. Start queues
 * a transfer and wakes that thread, which wraps it in a Handle, moves its bytes, fills in the
 * response and then sets `done`. Other threads touch only the queue, the atomic flags and the
 * wake-up call, so the easy handles stay with the serving thread. The shared Transfer stays alive
 * for as long as its Handle needs it.
 */
#include "engine/web/transport.h"

#include <curl/curl.h>

#include <list>

#include "engine/core/strings.h"

namespace engine {

// Owns one easy handle and its header list. A copy would free both twice, which is why Serve keeps
// these in a std::list, where they never move.
class Transport::Handle {
 public:
  Handle(CURLM* multi, std::shared_ptr<Transfer> shared) : transfer(std::move(shared)), _multi(multi) {
    const WebRequest& request = transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      // libcurl does not copy the body; it stays valid because `transfer` keeps the request alive.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    // An empty value removes the Expect header that libcurl may add to a POST, which can cost a
    // wait for the server's go-ahead.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : request.headers)
      _headers = curl_slist_append(_headers, Str(name, ": ", value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers);
    curl_multi_add_handle(multi, easy);
  }

  ~Handle() {
    // The handle must leave the multi handle before its cleanup, and the list may be freed only
    // once nothing uses it.
    curl_multi_remove_handle(_multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(_headers);
  }

  void Conclude(CURLcode result) const {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    transfer->response.status = static_cast<int>(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
      transfer->response.headers += Str(header->name, ": ", header->value, "\n");
    }
    transfer->response.error = result != CURLE_OK  ? curl_easy_strerror(result)
                               : status / 100 != 2 ? Str("HTTP status ", status)
                                                   : "";
  }

  CURL* const easy = curl_easy_init();
  const std::shared_ptr<Transfer> transfer;

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    Transfer& transfer = *static_cast<Transfer*>(target);
    // Returning less than `count` makes libcurl end the transfer with a write error. With a limit
    // of 1000 and 900 bytes received, a block of 200 is refused whole.
    if ((transfer.received += count) > transfer.request.maxReplyBytes) return 0;
    transfer.response.body.append(bytes, count);
    return count;
  }

  CURLM* _multi;
  curl_slist* _headers = nullptr;
};

Transport::Transport() : _multi(curl_multi_init()), _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

Transport::~Transport() {
  _thread.request_stop();
  curl_multi_wakeup(_multi);
  // Serve's handles remove themselves from `_multi` as it returns, so the join has to come before
  // the cleanup.
  _thread.join();
  curl_multi_cleanup(_multi);
}

void Transport::Start(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(_mutex);
  _new.push_back(std::move(transfer));
  curl_multi_wakeup(_multi);
}

// Only sets a mark; the serving thread drops the handle on its next round.
void Transport::Abandon(Transfer& transfer) {
  transfer.abandoned = true;
  curl_multi_wakeup(_multi);
}

bool Transport::WaitFor(const Transfer& transfer, std::chrono::milliseconds patience) {
  std::unique_lock lock(_mutex);
  return _ended.wait_for(lock, patience, [&] { return transfer.done.load(); });
}

void Transport::Serve(const std::stop_token& stop) {
  std::list<Handle> handles;
  for (int count = 0; !stop.stop_requested(); curl_multi_poll(_multi, nullptr, 0, 1000, nullptr)) {
    std::unique_lock lock(_mutex);
    for (auto& transfer : std::exchange(_new, {})) handles.emplace_back(_multi, std::move(transfer));
    lock.unlock();
    curl_multi_perform(_multi, &count);
    lock.lock();
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      // Always found, because a handle leaves the list and the multi handle together. Removal
      // waits until after this loop, since it would invalidate the message being read.
      const Handle& handle = *std::ranges::find(handles, message->easy_handle, &Handle::easy);
      handle.Conclude(message->data.result);
      // Set last, and under the mutex: whoever sees it may read the full response, and WaitFor
      // cannot miss the notification.
      handle.transfer->done = true;
    }
    _ended.notify_all();
    lock.unlock();
    handles.remove_if([](const Handle& handle) { return handle.transfer->done || handle.transfer->abandoned; });
  }
}

}  // namespace engine
