/*
 * Polls the touches each frame and routes them by phase. A beginning touch is tied to a receiver
 * in `fingerIdMap`; later phases go to that receiver wherever the finger has moved, until the
 * touch ends or the map is cleared.
 */
#include "foundation/touch/touch_event_system.h"

#include "engine/drawing/camera.h"
#include "engine/objects/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/widgets/pointer.h"
#include "foundation/touch/input.h"

namespace Kestrowind::Dev {

void TouchEventSystem::Update() {
  const auto touches = InteractiveCore::Utils::Input::touches();
  if (!isActive || touches.empty()) return ClearTouches();
  if (!enableMultiTouch) return Dispatch(touches.front());
  // Asked by finger: a touch screen's finger ids are no indexes, and an index passes to another finger when one lifts.
  for (const engine::Touch& touch : touches) {
    if (!engine::Pointer::IsOverWidget(touch.fingerId)) Dispatch(touch);
  }
}

void TouchEventSystem::Dispatch(const engine::Touch& touch) {
  using enum engine::TouchPhase;
  switch (touch.phase) {
    case Began:
      return OnTouchBegin(touch);
    case Moved:
    case Stationary:
      return OnTouchDrag(touch);
    case Ended:
    case Canceled:
      return OnTouchEnd(touch);
  }
}

void TouchEventSystem::OnTouchBegin(const engine::Touch& touch) {
  const engine::Vec2 point = engine::Camera::Main()->ScreenToWorldPoint(touch.position).Xy();
  for (const auto& collider : engine::Physics::OverlapPointAll(point)) {
    // Colliders without a receiver are passed over, so they do not block one further along. The
    // first receiver found takes the finger and ends the search.
    const auto reciever = collider->Owner().Get<TouchReciever>();
    if (!reciever) continue;
    fingerIdMap[touch.fingerId] = reciever;
    if (reciever->isActive) reciever->onTouchBegin.Invoke(touch);
    return;
  }
}

void TouchEventSystem::OnTouchDrag(const engine::Touch& touch) {
  if (const auto reciever = ListenerOf(touch.fingerId)) reciever->onTouchDrag.Invoke(touch);
}

void TouchEventSystem::OnTouchEnd(const engine::Touch& touch) {
  // Looked up before the erase, because `ListenerOf` reads the map. The finger is already released
  // when the listeners run.
  const auto reciever = ListenerOf(touch.fingerId);
  fingerIdMap.erase(touch.fingerId);
  if (reciever) reciever->onTouchEnd.Invoke(touch);
}

engine::Ref<TouchReciever> TouchEventSystem::ListenerOf(int fingerId) const {
  const auto owner = fingerIdMap.find(fingerId);
  if (owner == fingerIdMap.end() || !owner->second) return nullptr;
  // Requires `isTouchBegan`, so a receiver that was inactive when the finger landed and is
  // activated later gets no drag or end without a begin.
  return owner->second->isActive && owner->second->isTouchBegan ? owner->second : nullptr;
}

}  // namespace Kestrowind::Dev
