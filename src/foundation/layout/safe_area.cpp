/*
 * Keeps interface elements clear of the parts of the screen that lie outside the safe area. The
 * classes work apart from each other: one gives a stretched object a margin in canvas units, one
 * shifts an object by offsets measured when it wakes, and one turns the safe area into anchors
 * when it starts.
 */
#include "foundation/layout/safe_area.h"

#include "engine/core/log.h"
#include "engine/objects/object.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/canvas.h"
#include "shell/application/kw_android_application.h"

namespace Kestrowind::InteractiveCore::Utils {

float UISafeAreaMarginScale::GetSafeMargin() const {
  const engine::Rect safe = engine::Screen::SafeArea();
  const float width = engine::Screen::Size().x;
  const float lost = width - safe.Width();
  if (lost <= 5) return m_defaultSafeMargin;
  const float unitsPerPixel = Owner().GetInParents<engine::Canvas>()->Owner().Size().x / width;
  // A cut at the left alone moves the centre of the safe area by half the lost width. On a screen
  // 2400 wide, a safe area from 100 to 2400 moves it by 50, more than 100 / 2.1 = 47.6, so the
  // margin is the full 100 pixels; from 50 to 2350 it is 50.
  const bool oneSided = safe.Center().x - width / 2 > lost / 2.1f;
  engine::Log::Debug(oneSided ? "Not Center" : "Center");
  return (oneSided ? lost : lost / 2) * unitsPerPixel;
}

void UISafeAreaMarginPos::Awake() {
  const int halfBar = Util::KWAndroidApplication::Instance()->nSoftNaviHeight / 2;
  engine::Log::Debug("UIInit nSoftNaviHeight : ", halfBar);
  const engine::Vec2 inset = (engine::Screen::Size() - engine::Screen::SafeArea().Size()) / 2;
  m_safeAreaSideOffset = std::max(inset.x, static_cast<float>(halfBar));
  m_safeAreaBottomOffset = inset.y;
  SetAnchorePosUI();
}

// Moves the object from where it is now, so a further call adds the offset again.
void UISafeAreaMarginPos::SetAnchorePosUI() {
  engine::Vec2 position = Owner().AnchoredPosition();
  if (m_uiAnchorePivot == UIAnchorePivot::Top) position.y -= m_safeAreaBottomOffset;
  if (m_uiAnchorePivot == UIAnchorePivot::Bottom) position.y += m_safeAreaBottomOffset;
  if (m_uiAnchorePivot == UIAnchorePivot::Right) position.x -= m_safeAreaSideOffset;
  if (m_uiAnchorePivot == UIAnchorePivot::Left) position.x += m_safeAreaSideOffset;
  Owner().SetAnchoredPosition(position);
}

}  // namespace Kestrowind::InteractiveCore::Utils

void UISafeAreaSync::Sync() {
  const engine::Vec2 min = engine::Screen::SafeArea().min / engine::Screen::Size();
  const engine::Vec2 max = engine::Screen::SafeArea().max / engine::Screen::Size();
  // The larger inset serves both sides, which keeps the object centred.
  const float inset = std::max(std::abs(min.x), std::abs(1 - max.x));
  Owner().SetAnchors({inset, min.y}, {1 - inset, max.y});
}
