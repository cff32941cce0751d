/*
 * Carries out the chained calls with which templates and scenes are written. A node holds just a
 * reference to its object, so the calls are const yet change that object, and the returned copy
 * stands for the same one. Some calls set the object's own fields, others add a component or
 * adjust one already there, so the order within a chain can matter.
 */
#include "engine/objects/node.h"

#include "engine/drawing/grouping.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace engine {

Node Node::Child(std::string name) const { return Object::Create(std::move(name), &*_object); }

Node Node::Child(const Template& recipe) const {
  const Node child = Instantiate(recipe, _object);
  child->SetName(recipe.name);
  return child;
}

Node Node::operator[](std::string_view name) const {
  // FindBelow tries `name` as a path at each level, so "panel/label" works here too.
  if (Ref<Object> found = _object->FindBelow(name)) return found;
  throw std::logic_error(_object->Path() + " holds no \"" + std::string(name) + "\"");
}

Node Node::At(Vec2 position) const {
  _object->SetAnchoredPosition(position);
  return *this;
}

Node Node::Scale(float x, float y) const {
  _object->SetLocalScale({x, y, 1});
  return *this;
}

Node Node::Rotate(float degrees) const {
  _object->SetLocalRotation(degrees);
  return *this;
}

Node Node::Size(float width, float height) const {
  // Works out the size delta from the parent's present size, so with anchors that lie apart the
  // result still follows the parent later.
  _object->SetSize({width, height});
  return *this;
}

Node Node::Anchor(Vec2 place) const {
  _object->SetAnchors(place, place);
  return *this;
}

Node Node::Pivot(Vec2 pivot) const {
  _object->SetPivot(pivot);
  return *this;
}

Node Node::Stretch(Margins margins) const {
  _object->SetAnchors({0, 0}, {1, 1});
  // The upper right offset counts outwards from its anchor, hence the minus signs. In a parent 400
  // wide, left 10 and right 20 give a size delta of -30 and a width of 370.
  _object->SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
  return *this;
}

Node Node::Order(int order) const {
  _object->sortingOrder = order;
  return *this;
}

Node Node::Order(SortingLayer layer, int order) const {
  _object->sortingLayer = layer;
  return Order(order);
}

Node Node::Group(int order) const { return With<SortingGroup>().Order(order); }

Node Node::Tag(std::string tag) const {
  _object->tag = std::move(tag);
  return *this;
}

Node Node::Layer(int layer) const {
  _object->layer = layer;
  // Overwrites what the objects below had, so one that needs another layer has to set it after
  // this call.
  for (const Node child : _object->Children()) child.Layer(layer);
  return *this;
}

Node Node::Inactive() const {
  _object->SetActive(false);
  return *this;
}

Node Node::Alpha(float alpha) const {
  // Both are set, since `restAlpha` is what the pose returns to once no animation holds it.
  _object->EditPose().alpha = _object->restAlpha = alpha;
  return *this;
}

Node Node::Sprite(engine::Sprite sprite) const { return With<SpriteRenderer>(std::move(sprite)); }

Node Node::Fit(float width, float height) const {
  if (const auto image = Get<engine::Image>()) {
    image->preserveAspect = true;
    return Size(width, height);
  }
  // With neither an Image nor a SpriteRenderer there is nothing to fit, so the picture has to be
  // added first.
  Get<SpriteRenderer>()->fit = Vec2{width, height};
  return *this;
}

Node Node::Image(engine::Sprite sprite) const {
  const auto image = Add<engine::Image>(std::move(sprite));
  // Anchors that lie apart already give a size, even with a zero size delta, as after Stretch.
  if (_object->SizeDelta() == Vec2{} && _object->AnchorMin() == _object->AnchorMax()) image->SetNativeSize();
  return *this;
}

Node Node::Fill(Color color) const {
  Add<engine::Image>()->color = color;
  return *this;
}

Node Node::Text(std::string text, TextStyle style) const { return With<engine::Text>(std::move(text), style); }

Node Node::Term(std::string term, TextStyle style) const {
  Add<engine::Text>("", style)->SetTerm(std::move(term));
  return *this;
}

Node Node::Tint(Color color) const {
  Get<Graphic>()->color = color;
  return *this;
}

Node Node::Touchable() const {
  const auto graphic = Get<Graphic>();
  // Measured now, so picture, size and pivot belong before this call. The centre matters when the
  // pivot is off the middle: a 100 by 50 rectangle with pivot (0, 0) has its centre at (50, 25).
  const Rect bounds = graphic ? graphic->LocalBounds() : _object->LocalRect();
  Add<BoxCollider>(bounds.Size(), bounds.Center())->isTrigger = true;
  return *this;
}

Node Node::Touchable(float width, float height) const {
  Add<BoxCollider>(Vec2{width, height})->isTrigger = true;
  return *this;
}

Node Node::BlocksPointer() const {
  // The pointer is caught by a Graphic, so a node without one gets an Image in `kClear`.
  if (!Get<Graphic>()) Fill(kClear);
  Get<Graphic>()->raycastTarget = true;
  return *this;
}

Node Node::Canvas() const {
  // Fitted at once, so that the rest of the template can work with sizes and world positions.
  Add<engine::Canvas>()->Fit();
  return *this;
}

Ref<engine::Animator> Node::Animator(std::vector<AnimatorState> states) const {
  return Add<engine::Animator>(std::move(states));
}

Ref<engine::Animator> Node::Animator(const SharedStates& states) const { return Add<engine::Animator>(states); }

Node Node::Animate(Clip clip) const {
  Animator({{"default", std::move(clip)}});
  return *this;
}

}  // namespace engine
