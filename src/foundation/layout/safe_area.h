#pragma once

#include "foundation/layout/responsive_ui_behaviour.h"

namespace Kestrowind::InteractiveCore::Utils {

// Fills the parent, less a margin at each side that keeps clear of a notch.
class UISafeAreaMarginScale final : public ResponsiveUIBehaviour {
 public:
  void OnResolutionChanged() override { FillParent({-2 * GetSafeMargin(), 0}); }
  float GetSafeMargin() const;

  float m_defaultSafeMargin = 50;
};

enum class UIAnchorePivot { Top, Bottom, Right, Left };

// Moves an element that sits at an edge clear of a notch or a navigation bar.
class UISafeAreaMarginPos final : public engine::Component {
 public:
  explicit UISafeAreaMarginPos(UIAnchorePivot edge = UIAnchorePivot::Left) : m_uiAnchorePivot(edge) {}

  void SetAnchorePosUI();

 private:
  void Awake() override;

  float m_safeAreaSideOffset = 0;
  float m_safeAreaBottomOffset = 0;
  UIAnchorePivot m_uiAnchorePivot;
};

}  // namespace Kestrowind::InteractiveCore::Utils

// Anchors its object to the safe area, with the same inset at both sides.
class UISafeAreaSync final : public engine::Component {
 public:
  void Sync();

 private:
  void Start() override { Sync(); }
};
