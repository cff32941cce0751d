#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/objects/component.h"

namespace engine {

// Places the object's active children, at the end of every frame.
class LayoutGroup : public Component {
 public:
  static constexpr bool kCopyable = true;

  static void ArrangeAll();
  void Arrange();
  virtual Vec2 PreferredSize() const = 0;

  Margins padding;
  // Where the children go in room left over: (0, 1) is the top left.
  Vec2 alignment{0.5f, 0.5f};

 protected:
  std::vector<Ref<Object>> Items() const;
  Vec2 PaddingSize() const { return {padding.left + padding.right, padding.bottom + padding.top}; }
  // The rectangle that the children take together.
  Rect Block() const;
  static void Place(Object& item, Vec2 bottomLeft);

 private:
  virtual void PlaceItems() = 0;
  void OnEnable() override;
  void OnDisable() override;
};

// A row from the left, or a column from the top. Children keep their own sizes.
class LinearLayout final : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit LinearLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}
  Vec2 PreferredSize() const override;

  Axis axis;
  float spacing;

 private:
  void PlaceItems() override;
};

// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 PreferredSize() const override;

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

 private:
  void PlaceItems() override;
  int Columns() const;
};

// Sizes the object to what the layout group beside it prefers.
class SizeFitter final : public Component {
 public:
  static constexpr bool kCopyable = true;
  SizeFitter(bool horizontal, bool vertical) : horizontal(horizontal), vertical(vertical) {}

  bool horizontal;
  bool vertical;
};

}  // namespace engine
