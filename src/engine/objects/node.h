#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text_style.h"
#include "engine/objects/object.h"
#include "engine/objects/template.h"

namespace engine {

// Places in a parent's rectangle.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Writes templates and scenes. Each call changes the node's object and answers the node again:
//
//   auto lamp = root.Child("lantern").At(-420, 160).Sprite("props/lantern").Touchable();
//   lamp.Add<Lantern>()->glow = lamp.Animator({{"idle", kit::Bob()}});
class Node final {
 public:
  Node(Ref<Object> object) : _object(std::move(object)) {}
  explicit Node(Object& object) : _object(&object) {}

  operator Ref<Object>() const { return _object; }
  Object* operator->() const { return &*_object; }

  Node Child(std::string name) const;
  // A child that `recipe` builds, under the recipe's own name.
  Node Child(const Template& recipe) const;
  // An object made earlier, anywhere below this one. Throws when there is none.
  Node operator[](std::string_view name) const;

  Node At(float x, float y) const { return At({x, y}); }
  Node At(Vec2 position) const;
  Node Scale(float scale) const { return Scale(scale, scale); }
  Node Scale(float x, float y) const;
  Node Rotate(float degrees) const;
  Node Size(float width, float height) const;
  // `At` then counts from this place of the parent.
  Node Anchor(Vec2 place) const;
  Node Pivot(Vec2 pivot) const;
  // Fills the parent, less the margins.
  Node Stretch(Margins margins = {}) const;
  Node Order(int order) const;
  Node Order(SortingLayer layer, int order = 0) const;
  // Draws this tree as one piece at `order`; orders inside it count only among themselves.
  Node Group(int order) const;
  Node Tag(std::string tag) const;
  // For this object and those below it, the ones made later too.
  Node Layer(int layer) const;
  Node Inactive() const;
  // The pose's alpha, for things that an animation fades in.
  Node Alpha(float alpha) const;

  // A `SpriteRenderer`: the picture at its own size, one canvas unit to a local unit.
  Node Sprite(std::string_view key) const { return Sprite(engine::Sprite::Named(key)); }
  Node Sprite(engine::Sprite sprite) const;
  // Shrinks or grows the node's sprite, and any that replaces it, to fit this box; the scale stays 1.
  Node Fit(float width, float height) const;
  // An `Image`, which fills the rectangle. Without a size so far, the rectangle takes the picture's.
  Node Image(std::string_view key) const { return Image(engine::Sprite::Named(key)); }
  Node Image(engine::Sprite sprite) const;
  // An `Image` of one colour.
  Node Fill(Color color) const;
  // A `Text`. It wraps in the rectangle, if that has a size, and shrinks until it fits.
  Node Text(std::string text, TextStyle style = {}) const;
  // A `Text` that shows a term's translation in the current language.
  Node Term(std::string term, TextStyle style = {}) const;
  Node Tint(Color color) const;

  // A trigger `BoxCollider` around the node's picture or rectangle, or of the given size.
  Node Touchable() const;
  Node Touchable(float width, float height) const;
  // Makes the node's rectangle take the pointer from the widgets behind it.
  Node BlocksPointer() const;
  // A `Canvas` that fills the main camera's view.
  Node Canvas() const;

  // An `Animator` that starts in the first state.
  Ref<engine::Animator> Animator(std::vector<AnimatorState> states) const;
  Ref<engine::Animator> Animator(const SharedStates& states) const;
  // An `Animator` with this one clip.
  Node Animate(Clip clip) const;

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) const {
    return _object->Add<T>(std::forward<Args>(args)...);
  }
  // As `Add`, but answers the node.
  template <class T, class... Args>
  Node With(Args&&... args) const {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }
  template <class T>
  Ref<T> Get() const {
    return _object->Get<T>();
  }

 private:
  Ref<Object> _object;
};

}  // namespace engine
