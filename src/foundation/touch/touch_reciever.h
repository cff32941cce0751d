#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/objects/component.h"

namespace Kestrowind::Dev {

using QuarnEventTouch = engine::Event<const engine::Touch&>;

// Gets the fingers that begin on its object's collider, from the scene's `TouchEventSystem`.
//
//   reciever->SetOnTouchBegin(this, &Lantern::Grab).SetOnTouchEnd([](const engine::Touch&) { ... });
class TouchReciever final : public engine::Component {
 public:
  static constexpr bool kCopyable = true;

  TouchReciever() {
    onTouchBegin.Wire(this, [this] { isTouchBegan = true; });
    onTouchEnd.Wire(this, [this] { isTouchBegan = false; });
  }
  TouchReciever(const TouchReciever& other) : TouchReciever() { isActive = other.isActive; }

  // Each adds a listener, given as to `Event::AddListener`.
  TouchReciever& SetOnTouchBegin(auto... listener) { return Listen(onTouchBegin, std::move(listener)...); }
  TouchReciever& SetOnTouchDrag(auto... listener) { return Listen(onTouchDrag, std::move(listener)...); }
  TouchReciever& SetOnTouchEnd(auto... listener) { return Listen(onTouchEnd, std::move(listener)...); }

  void ClearAllEvents() {
    for (QuarnEventTouch* event : {&onTouchBegin, &onTouchDrag, &onTouchEnd}) event->RemoveAllListeners();
  }

  // An inactive receiver still takes a finger away from those behind it.
  bool isActive = true;
  bool isTouchBegan = false;
  QuarnEventTouch onTouchBegin, onTouchDrag, onTouchEnd;

 private:
  TouchReciever& Listen(QuarnEventTouch& event, auto... listener) {
    event.AddListener(std::move(listener)...);
    return *this;
  }
};

}  // namespace Kestrowind::Dev
