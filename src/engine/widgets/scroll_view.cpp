/*
 * Scrolls `content` by setting its anchored position within its parent's rectangle. During a drag
 * the content follows the pointer while LateUpdate measures its speed; after the drag, Coast
 * spends that speed and draws the content back inside Range. The wheel only adds speed and leaves
 * the moving to Coast. Both the drag and Coast ask Overshoot how far past the ends a position
 * lies.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/objects/node.h"

namespace engine {
namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kOvershootKeptPerSecond = 1e-5f;
constexpr float kOvershootGive = 0.35f;

}  // namespace

void ScrollView::Awake() { Node(Owner()).BlocksPointer(); }

Rect ScrollView::Range() const {
  const Rect view = content->Parent()->LocalRect();
  const Vec2 size = content->Size() * content->LocalScale().Xy();
  const Vec2 slack{std::max(0.f, size.x - view.Width()), std::max(0.f, size.y - view.Height())};
  // Content smaller than the view rests by its pivot.
  const Vec2 corner = content->LocalPosition().Xy() - (view.Size() + slack) * content->Pivot();
  const Vec2 max = content->AnchoredPosition() + view.min - corner;
  // At max the lower left corners meet, at min the upper right ones: content 300 wide in a view of
  // 100 has 200 of slack, so x runs from max - 200 to max.
  return {max - slack, max};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  if (!bounded) return {};
  const Rect range = Range();
  return (position -
          Vec2{std::clamp(position.x, range.min.x, range.max.x), std::clamp(position.y, range.min.y, range.max.y)}) *
         Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  const Vec2 travelled = range.max - content->AnchoredPosition();
  return {range.Width() > 0 ? travelled.x / range.Width() : 0, range.Height() > 0 ? travelled.y / range.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Vec2 now = content->AnchoredPosition();
  content->SetAnchoredPosition(now + (Range().PointAt(Vec2{1, 1} - position) - now) * Axes());
  velocity = {};
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 way = event.position - event.pressPosition;
  const bool along = std::abs(way.x) > std::abs(way.y) ? horizontal : vertical;
  const Ref<Object> parent = Owner().Parent();
  // A drag across the axis is left to a scroll view further out; if there is none, it is taken
  // here.
  return !_dragging && (along || !parent || !parent->GetInParents<ScrollView>());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  velocity = {};
  _grabOffset = content->AnchoredPosition() - event.In(*content->Parent(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 now = content->AnchoredPosition();
  const Vec2 wanted = now + (event.In(*content->Parent()) + _grabOffset - now) * Axes();
  // Worked out from the pointer each time, so the give does not build up: 100 past the end shows
  // as 35.
  content->SetAnchoredPosition(wanted - Overshoot(wanted) * (1 - kOvershootGive));
}

// Without inertia Coast would wipe the speed added here, so the turn is declined.
bool ScrollView::OnWheel(float notches) {
  // The wheel passes over a row to the page that holds it.
  if (!inertia || (!vertical && Owner().Parent() && Owner().Parent()->GetInParents<ScrollView>())) return false;
  constexpr float kSpeedPerNotch = 700;
  velocity += Vec2{1, -1} * Axes() * notches * kSpeedPerNotch;
  return true;
}

void ScrollView::Coast(float seconds) {
  velocity = inertia && velocity.Length() > 5 ? velocity * std::pow(kSpeedKeptPerSecond, seconds) : Vec2{};
  const Vec2 position = content->AnchoredPosition() + velocity * seconds;
  const Vec2 overshoot = Overshoot(position);
  const float kept = overshoot.Length() > 0.5f ? std::pow(kOvershootKeptPerSecond, seconds) : 0;
  // `kept` is 0 inside the ends too, so without this test a free scroll would stop dead.
  if (overshoot != Vec2{}) velocity = velocity * kept * kept;
  content->SetAnchoredPosition(position - overshoot * (1 - kept));
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float seconds = Time::UnscaledDelta();
  if (!_dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    // Smoothed over frames: at 1/60 second a quarter of the new speed is blended in.
    velocity = Lerp(velocity, (content->AnchoredPosition() - _lastPosition) / seconds, seconds * 15);
  }
  const Vec2 position = content->AnchoredPosition();
  if (Distance(std::exchange(_lastPosition, position), position) > 1e-3f) onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine
