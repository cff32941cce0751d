#pragma once

#include "engine/widgets/layout.h"
#include "foundation/layout/responsive_ui_behaviour.h"

namespace Kestrowind::InteractiveCore::Utils {

// Makes the grid beside it a strip whose cells fill the parent's height, as wide as they need.
class GridLayoutGroupWidthScaler final : public ResponsiveUIBehaviour {
 public:
  void OnResolutionChanged() override;

  engine::Vec2 m_maxCellSize;
  engine::Vec2 m_minCellSize;
  bool m_checkOnlyActive = false;
  float m_maxSpace = 0;
  float m_minSpace = 0;

 private:
  float Spacing() const;
  int RowsIn(const engine::GridLayout& grid, float height) const;
  int CellCount() const;
};

}  // namespace Kestrowind::InteractiveCore::Utils
