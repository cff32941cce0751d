#pragma once

#include "engine/core/event.h"
#include "engine/widgets/pointer.h"

namespace engine {

// Moves `content` inside its parent, the viewport, with inertia and soft ends. It takes only drags along
// its own axis, so scroll views can be nested. Give the viewport a `RectMask` to hide what is outside.
class ScrollView : public PointerHandler {
 public:
  // (0, 0) with the content's bottom left in view, (1, 1) with its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  bool IsDragging() const { return _dragging; }

  void OnPointerDown(const PointerEvent&) override { velocity = {}; }
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  bool OnWheel(float notches) override;

  Ref<Object> content;
  bool horizontal = true;
  bool vertical = false;
  bool inertia = true;
  // Whether the content comes back when it is moved past its ends.
  bool bounded = true;
  Vec2 velocity;
  // With the normalised position, in every frame in which the content has moved.
  Event<Vec2> onValueChanged;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override { _dragging = false; }

 private:
  // The anchored positions at which the content covers the viewport.
  Rect Range() const;
  Vec2 Overshoot(Vec2 position) const;
  Vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
  void Coast(float seconds);

  bool _dragging = false;
  Vec2 _grabOffset;
  Vec2 _lastPosition{1e9f, 1e9f};
};

}  // namespace engine
