#pragma once

#include "engine/drawing/sprite.h"
#include "engine/objects/component.h"

namespace engine {

// Draws the object's tree as one piece, at the object's sorting order.
class SortingGroup final : public Component {
 public:
  static constexpr bool kCopyable = true;
};

// Shows the graphics below the object only where the sprite is opaque. The sprite is not drawn itself.
class SpriteMask final : public Component {
 public:
  static constexpr bool kCopyable = true;
  explicit SpriteMask(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  // The object's rectangle if it has a size, else the sprite's own.
  Rect LocalBounds() const;

  Sprite sprite;
};

// Cuts the object's tree to its rectangle, for the pointer too. Much cheaper than a `SpriteMask`.
class RectMask final : public Component {
 public:
  static constexpr bool kCopyable = true;
};

// Fades the object's tree, or takes it away from the pointer.
class CanvasGroup final : public Component {
 public:
  static constexpr bool kCopyable = true;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
