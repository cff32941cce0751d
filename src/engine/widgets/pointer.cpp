#include "engine/widgets/pointer.h"

#include <map>

#include "engine/core/guard.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/graphic.h"
#include "engine/input/input.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

using PointerHook = void (PointerHandler::*)(const PointerEvent&);

// Small hands wobble: a press becomes a drag only after this share of the screen's height.
constexpr float kDragThreshold = 0.02f;
std::optional<float> dragThresholdPixels;

Ref<Object> NearestHandling(Ref<Object> object, const auto& accepts) {
  for (; object; object = object->Parent()) {
    for (const auto& handler : object->GetAll<PointerHandler>()) {
      if (handler->Running() && accepts(*handler)) return object;
    }
  }
  return {};
}

struct Finger {
  void Send(const Ref<Object>& target, PointerHook hook) const {
    if (!target) return;
    for (const auto& handler : target->GetAll<PointerHandler>()) {
      if (handler->Running()) Guarded([&] { return target->Path(); }, [&] { ((*handler).*hook)(event); });
    }
  }

  void MoveTo(Vec2 position) {
    event.delta = position - std::exchange(event.position, position);
    event.hit = Pointer::Raycast(position);
    Hover(NearestHandling(event.hit, [](const PointerHandler&) { return true; }));
  }

  void Hover(const Ref<Object>& now) {
    if (now == hovered) return;
    Send(std::exchange(hovered, now), &PointerHandler::OnPointerExit);
    Send(now, &PointerHandler::OnPointerEnter);
  }

  void Press() {
    event.pressed = true;
    event.pressPosition = event.position;
    event.delta = {};
    Send(pressed = hovered, &PointerHandler::OnPointerDown);
  }

  void Drag() {
    const float threshold = dragThresholdPixels.value_or(kDragThreshold * Screen::Size().y);
    if (!dragged && pressed && Distance(event.position, event.pressPosition) > threshold) {
      dragged = NearestHandling(pressed, [this](const PointerHandler& handler) { return handler.WantsDrag(event); });
      if (dragged && dragged != pressed) Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp);
      Send(dragged, &PointerHandler::OnBeginDrag);
    }
    if (event.delta != Vec2{}) Send(dragged, &PointerHandler::OnDrag);
  }

  void Release(bool cancelled) {
    event.pressed = false;
    Send(pressed, &PointerHandler::OnPointerUp);
    if (!cancelled && pressed == hovered) Send(pressed, &PointerHandler::OnPointerClick);
    Send(dragged, &PointerHandler::OnEndDrag);
    Hover({});
  }

  PointerEvent event;
  Ref<Object> hovered, pressed, dragged;
};

std::map<int, Finger> fingers;

}  // namespace

Vec2 PointerEvent::In(const Object& object, Vec2 screenPoint) {
  return object.ToLocal(Canvas::WorldToScreenFor(object).Inverse() * screenPoint);
}

Ref<Object> Pointer::Raycast(Vec2 screenPoint) {
  const std::vector<DrawItem>& items = DrawOrder::Collect();
  Ref<Object> top;
  for (const Camera* camera : DrawOrder::Viewers()) {
    const Vec2 world = camera->ScreenToWorldPoint(screenPoint).Xy();
    for (const DrawItem& item : items) {
      if (!item.graphic->raycastTarget || !item.takesPointer || !item.SeenBy(*camera)) continue;
      if ((item.clip && !item.clip->Contains(world)) || item.graphic->WorldBounds().Empty()) continue;
      const Rect rect = item.object->LocalRect();
      // A pressed button is drawn smaller, but must not slip from under the finger.
      const Vec2 local = item.object->ToLocal(world) * std::min(item.object->GetPose().press, 1.f);
      if ((rect.Empty() ? item.graphic->LocalBounds() : rect).Contains(local)) top = item.object;
    }
  }
  return top;
}

void Pointer::SetDragThreshold(std::optional<float> pixels) { dragThresholdPixels = pixels; }

bool Pointer::IsOverWidget(int fingerId) {
  const auto touch = std::ranges::find(Input::Touches(), fingerId, &Touch::fingerId);
  return touch != Input::Touches().end() && Raycast(touch->position);
}

void Pointer::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    Finger& finger = fingers[touch.fingerId];
    finger.event.fingerId = touch.fingerId;
    if (touch.phase == TouchPhase::Stationary) continue;
    finger.MoveTo(touch.position);
    touch.phase == TouchPhase::Began ? finger.Press() : finger.Drag();
    if (touch.phase < TouchPhase::Ended) continue;
    finger.Release(touch.phase == TouchPhase::Canceled);
    fingers.erase(touch.fingerId);
  }
  if (const float notches = Input::WheelNotches(); notches != 0) {
    NearestHandling(Raycast(Input::MousePosition()),
                    [notches](PointerHandler& handler) { return handler.OnWheel(notches); });
  }
}

void Pointer::Reset() { fingers.clear(); }

}  // namespace engine
