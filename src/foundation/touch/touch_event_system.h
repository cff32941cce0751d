#pragma once

#include <map>

#include "foundation/touch/touch_reciever.h"

namespace Kestrowind::Dev {

// Hands each finger to the topmost `TouchReciever` under it, which keeps it until it lifts. One to a scene.
class TouchEventSystem final : public engine::Component {
 public:
  void OnTouchBegin(const engine::Touch& touch);
  void OnTouchDrag(const engine::Touch& touch);
  void OnTouchEnd(const engine::Touch& touch);
  // Forgets all fingers, without end events.
  void ClearTouches() { fingerIdMap.clear(); }

  bool isActive = true;
  bool enableMultiTouch = false;

 private:
  void Update() override;
  void Dispatch(const engine::Touch& touch);
  engine::Ref<TouchReciever> ListenerOf(int fingerId) const;

  std::map<int, engine::Ref<TouchReciever>> fingerIdMap;
};

}  // namespace Kestrowind::Dev
