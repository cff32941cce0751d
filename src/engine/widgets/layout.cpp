#include "engine/widgets/layout.h"

#include "engine/objects/object.h"
#include "engine/objects/registry.h"

namespace engine {

void LayoutGroup::OnEnable() { RunningOnes<LayoutGroup>().push_back(this); }
void LayoutGroup::OnDisable() { std::erase(RunningOnes<LayoutGroup>(), this); }

void LayoutGroup::ArrangeAll() {
  const auto depth = [](const LayoutGroup* group) {
    int steps = 0;
    for (Ref<Object> above = group->Owner().Parent(); above; above = above->Parent()) ++steps;
    return steps;
  };
  // The innermost first, since their fitted sizes count in the outer ones.
  std::ranges::stable_sort(RunningOnes<LayoutGroup>(), std::greater(), depth);
  for (LayoutGroup* group : RunningOnes<LayoutGroup>()) group->Arrange();
}

void LayoutGroup::Arrange() {
  if (const auto fitter = Owner().Get<SizeFitter>(); fitter && fitter->Enabled()) {
    const Vec2 wanted = PreferredSize(), size = Owner().Size();
    Owner().SetSize({fitter->horizontal ? wanted.x : size.x, fitter->vertical ? wanted.y : size.y});
  }
  PlaceItems();
}

std::vector<Ref<Object>> LayoutGroup::Items() const {
  std::vector<Ref<Object>> items = Owner().Children();
  std::erase_if(items, [](const Ref<Object>& item) { return !item->ActiveSelf(); });
  return items;
}

Rect LayoutGroup::Block() const {
  const Rect rect = Owner().LocalRect();
  const Vec2 wanted = PreferredSize();
  const Vec2 corner = rect.min + (rect.Size() - wanted) * alignment + Vec2{padding.left, padding.bottom};
  return {corner, corner + wanted - PaddingSize()};
}

void LayoutGroup::Place(Object& item, Vec2 bottomLeft) {
  item.SetLocalPosition(bottomLeft + item.Size() * item.Pivot());
}

Vec2 LinearLayout::PreferredSize() const {
  Vec2 sum{-spacing, -spacing}, largest;
  for (const Ref<Object>& item : Items()) {
    sum += item->Size() + Vec2{spacing, spacing};
    largest = {std::max(largest.x, item->Size().x), std::max(largest.y, item->Size().y)};
  }
  return PaddingSize() +
         (axis == Axis::Horizontal ? Vec2{std::max(sum.x, 0.f), largest.y} : Vec2{largest.x, std::max(sum.y, 0.f)});
}

void LinearLayout::PlaceItems() {
  const Rect block = Block();
  float used = 0;
  for (const Ref<Object>& item : Items()) {
    const Vec2 size = item->Size();
    const Vec2 across = block.min + (block.Size() - size) * alignment;
    const bool row = axis == Axis::Horizontal;
    Place(*item, row ? Vec2{block.min.x + used, across.y} : Vec2{across.x, block.max.y - used - size.y});
    used += (row ? size.x : size.y) + spacing;
  }
}

int GridLayout::Columns() const {
  const int count = static_cast<int>(Items().size());
  const int columns =
      constraint == Constraint::FixedColumnCount ? constraintCount
      : constraint == Constraint::FixedRowCount
          ? (count + constraintCount - 1) / constraintCount
          : static_cast<int>((Owner().Size().x - PaddingSize().x + spacing.x + 0.01f) / (cellSize.x + spacing.x));
  return std::max(1, std::min(columns, count));
}

Vec2 GridLayout::PreferredSize() const {
  const int columns = Columns();
  const int rows = std::max(1, (static_cast<int>(Items().size()) + columns - 1) / columns);
  return PaddingSize() + (cellSize + spacing) * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - spacing;
}

void GridLayout::PlaceItems() {
  const Rect block = Block();
  const int columns = Columns();
  for (int index = 0; const Ref<Object>& item : Items()) {
    const auto [row, column] = std::div(index++, columns);
    item->SetSize(cellSize);
    Place(*item, Vec2{block.min.x, block.max.y - cellSize.y} +
                     (cellSize + spacing) * Vec2{static_cast<float>(column), static_cast<float>(-row)});
  }
}

}  // namespace engine
