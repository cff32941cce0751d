/*
 * Forwards the physics callbacks of a component to public events, so other objects can react
 * without subclassing it. Collision events carry the `Collision`, trigger events the other
 * `Collider`. The setters return the component itself, so calls can be chained.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace Kestrowind::Dev {

using QuarnEventCollision2D = engine::Event<const engine::Collision&>;
using QuarnEventColider2D = engine::Event<engine::Collider&>;

// Turns the contacts of its object into events.
class Physics2DEventSender final : public engine::Component {
 public:
  static constexpr bool kCopyable = true;

  // Each adds a listener, given as to `Event::AddListener`.
  Physics2DEventSender& SetOnCollisionEnter2D(auto... listener) {
    return Listen(onCollisionEnter2D, std::move(listener)...);
  }
  Physics2DEventSender& SetOnCollisionExit2D(auto... listener) {
    return Listen(onCollisionExit2D, std::move(listener)...);
  }
  Physics2DEventSender& SetOnTriggerEnter2D(auto... listener) {
    return Listen(onTriggerEnter2D, std::move(listener)...);
  }
  Physics2DEventSender& SetOnTriggerExit2D(auto... listener) { return Listen(onTriggerExit2D, std::move(listener)...); }
  Physics2DEventSender& SetOnTriggerStay2D(auto... listener) { return Listen(onTriggerStay2D, std::move(listener)...); }

  // Removes the listeners of all five events, whoever added them. There are two loops because the
  // collision and trigger events have different types and one braced list cannot hold pointers to
  // both.
  void ResetEvents() {
    for (auto* event : {&onCollisionEnter2D, &onCollisionExit2D}) event->RemoveAllListeners();
    for (auto* event : {&onTriggerEnter2D, &onTriggerExit2D, &onTriggerStay2D}) event->RemoveAllListeners();
  }

  QuarnEventCollision2D onCollisionEnter2D, onCollisionExit2D;
  QuarnEventColider2D onTriggerEnter2D, onTriggerExit2D, onTriggerStay2D;

 private:
  // Generic in the event, to serve both event types. The listener is a pack because it may come as
  // one callable or as an object and a method, and it is handed on with the same number of
  // arguments.
  Physics2DEventSender& Listen(auto& event, auto... listener) {
    event.AddListener(std::move(listener)...);
    return *this;
  }

  void OnCollisionEnter(const engine::Collision& collision) override { onCollisionEnter2D.Invoke(collision); }
  void OnCollisionExit(const engine::Collision& collision) override { onCollisionExit2D.Invoke(collision); }
  void OnTriggerEnter(engine::Collider& other) override { onTriggerEnter2D.Invoke(other); }
  void OnTriggerExit(engine::Collider& other) override { onTriggerExit2D.Invoke(other); }
  void OnTriggerStay(engine::Collider& other) override { onTriggerStay2D.Invoke(other); }
};

}  // namespace Kestrowind::Dev
