/*
 * Lays out a grid that grows sideways. The parent's height decides the number of rows and the cell
 * height, and the number of cells then decides the columns and the width. Spacing is set first,
 * since the row count reads it from the grid.
 */
#include "foundation/layout/grid_layout_group_width_scaler.h"

#include "engine/core/log.h"
#include "engine/objects/object.h"
#include "engine/runtime/screen.h"

namespace Kestrowind::InteractiveCore::Utils {

void GridLayoutGroupWidthScaler::OnResolutionChanged() {
  engine::GridLayout& grid = *Owner().Get<engine::GridLayout>();
  const float space = Spacing();
  grid.spacing = {space, space};

  const float height = Owner().Parent()->Size().y - grid.padding.top - grid.padding.bottom;
  const int rows = std::max(1, RowsIn(grid, height));
  // With a height of 620, a space of 20 and a minimum height of 100, a flexible grid gets 640 /
  // 120, so 5 rows, and cells of 640 / 5 - 20 = 108 if the maximum allows it.
  const float cellHeight = std::max(m_minCellSize.y, std::min((height + space) / rows - space, m_maxCellSize.y));
  // The width follows the proportions of m_minCellSize; of m_maxCellSize only the height counts.
  grid.cellSize = {RatioOf(m_minCellSize) * cellHeight, cellHeight};

  // Rounds up: 12 cells in 5 rows need 3 columns.
  const int columns = (CellCount() + rows - 1) / rows;
  const float width = columns * (grid.cellSize.x + space) - space + grid.padding.left + grid.padding.right;
  Owner().SetSizeDelta({width, Owner().SizeDelta().y});
}

float GridLayoutGroupWidthScaler::Spacing() const {
  // A whole number: 1920 by 1080 counts as 1, which lies 0.5625 of the way from m_minSpace to
  // m_maxSpace.
  const int wholeRatio = engine::Screen::Width() / engine::Screen::Height();
  return engine::Lerp(m_minSpace, m_maxSpace, wholeRatio / 1.7777778f);
}

int GridLayoutGroupWidthScaler::RowsIn(const engine::GridLayout& grid, float height) const {
  using enum engine::GridLayout::Constraint;
  if (grid.constraint == FixedRowCount) return grid.constraintCount;
  if (grid.constraint == Flexible)
    return static_cast<int>((height + grid.spacing.y) / (grid.spacing.y + m_minCellSize.y));
  engine::Log::Warning("GridLayoutGroupWidthScaler는 세로를 지원하지 않습니다.");
  return 1;
}

int GridLayoutGroupWidthScaler::CellCount() const {
  // Inactive children take up room too unless m_checkOnlyActive is set.
  const auto counts = [this](const auto& child) { return !m_checkOnlyActive || child->ActiveSelf(); };
  return static_cast<int>(std::ranges::count_if(Owner().Children(), counts));
}

}  // namespace Kestrowind::InteractiveCore::Utils
