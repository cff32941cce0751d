#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;
using ListenerId = int;

// Listeners are called in the order they were added. They may add and remove listeners, or destroy the
// event, while it is raised.
template <class... Args>
class Event final {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy starts without listeners: they belong to the original.
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  ListenerId AddListener(Handler handler) { return Add({.handler = std::move(handler)}); }

  // The listener ends with `owner` (a `Ref` or `this`). `call` is a method of the owner or any callable,
  // and may leave out the event's arguments.
  ListenerId AddListener(const auto& owner, auto call) { return Add(Bind(owner, std::move(call))); }

  // As `AddListener`, for a template's own wiring, which `RemoveAllListeners` leaves in place.
  ListenerId Wire(const auto& owner, auto call) {
    Listener listener = Bind(owner, std::move(call));
    listener.wired = true;
    return Add(std::move(listener));
  }

  void RemoveListener(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllListeners() {
    RemoveIf([](const Listener& listener) { return !listener.wired; });
  }
  bool HasListeners() const { return !_listeners.empty(); }

  void Invoke(Args... args) const {
    for (const auto listeners = _listeners; const auto& listener : listeners) {
      if (!listener->removed && !listener->Orphaned()) listener->handler(args...);
    }
  }

 private:
  struct Listener {
    Handler handler;
    Lifeline owner;
    ListenerId id = 0;
    bool owned = false;
    bool wired = false;
    bool removed = false;

    bool Orphaned() const { return owned && !owner.Alive(); }
  };

  template <class Call>
  static Listener Bind(const auto& owner, Call call) {
    auto handler = [self = &*owner, call = std::move(call)]([[maybe_unused]] Args... args) mutable {
      if constexpr (!std::is_member_function_pointer_v<Call>) {
        if constexpr (std::is_invocable_v<Call&, Args...>) {
          call(args...);
        } else {
          call();
        }
      } else if constexpr (std::is_invocable_v<Call, decltype(&*owner), Args...>) {
        (self->*call)(args...);
      } else {
        (self->*call)();
      }
    };
    return {.handler = std::move(handler), .owner = owner->Life(), .owned = true};
  }

  ListenerId Add(Listener listener) {
    RemoveIf([](const Listener& old) { return old.Orphaned(); });
    listener.id = ++_lastId;
    _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    return _lastId;
  }

  void RemoveIf(auto test) {
    std::erase_if(_listeners, [&](const auto& listener) { return listener->removed = test(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
  ListenerId _lastId = 0;
};

}  // namespace engine
