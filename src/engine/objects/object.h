#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/objects/component.h"

namespace engine {

namespace detail {

// The component as a T, or null. `dynamic_cast` searches the class tree at each call; where each class
// of component stands to T is worked out once.
template <class T>
T* As(Component* component) {
  constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const auto bytes = reinterpret_cast<char*>(component);
  auto found = offsets.find(&typeid(*component));
  if (found == offsets.end()) {
    T* cast = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(cast)) - bytes : kNotOne;
    found = offsets.emplace(&typeid(*component), offset).first;
  }
  return found->second == kNotOne ? nullptr : static_cast<T*>(static_cast<void*>(bytes + found->second));
}

}  // namespace detail

// Back to front.
enum class SortingLayer { Background, Default, Foreground, Overlay, System };

// What animation adds to an object's own transform, so that the two never fight over it.
struct Pose {
  Vec2 offset;
  Vec2 scale{1, 1};
  float rotation = 0;
  // Fades the object with its children; at 0 they are neither drawn nor touched as widgets.
  float alpha = 1;
  // The squeeze of a pressed button.
  float press = 1;
};

// A named place in the scene that carries components. Every object also has a rectangle, laid out
// against its parent's; it is empty and centred unless set.
class Object final : public Referable {
 public:
  Object(const Object&) = delete;
  ~Object();

  // An empty object in the current scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the root down, joined by "/".
  std::string Path() const;
  int InstanceId() const { return _id; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _active; }
  void SetActive(bool active);

  // Hierarchy.

  Ref<Object> Parent() const { return _parent; }
  void SetParent(Ref<Object> parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Throws when there is no such child.
  Ref<Object> Child(int index) const;
  std::vector<Ref<Object>> Children() const;
  // The child, active or not, at a path such as "panel/label".
  Ref<Object> Find(std::string_view path) const;
  // The first object of that name anywhere below this one, active or not.
  Ref<Object> FindBelow(std::string_view name) const;
  bool IsWithin(const Object& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Components.

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (T::kCopyable) {
      static_cast<Component&>(*component)._copy = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    Ref<T> ref = component.get();
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (auto* found = detail::As<T>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : _components) {
      if (auto* found = detail::As<T>(component.get())) all.emplace_back(found);
    }
    return all;
  }

  // These three look at this object too.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    VisitInChildren<T>(includeInactive, [&](T& found) {
      all.emplace_back(&found);
      return true;
    });
    return all;
  }

  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    Ref<T> first;
    VisitInChildren<T>(includeInactive, [&](T& found) {
      first = &found;
      return false;
    });
    return first;
  }

  // Shows `visit` the components of that type here and below, in the order of GetAllInChildren, until it
  // answers false; tells whether it never did.
  template <class T, class Visit>
  bool VisitInChildren(bool includeInactive, Visit&& visit) const {
    for (const auto& component : _components) {
      if (auto* found = detail::As<T>(component.get()); found && !visit(*found)) return false;
    }
    for (const auto& child : _children) {
      if ((includeInactive || child->_activeSelf) && !child->VisitInChildren<T>(includeInactive, visit)) return false;
    }
    return true;
  }

  // Transform. Positions are those of the pivot and leave out the object's own pose; angles are degrees,
  // anticlockwise.

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale, scale}); }
  float LocalRotation() const { return _angles.z; }
  void SetLocalRotation(float degrees) { SetLocalAngles({_angles.x, _angles.y, degrees}); }
  float Rotation() const;
  void SetRotation(float degrees) { SetLocalRotation(degrees - Rotation() + _angles.z); }
  // A turn about x or y shows as the picture narrowing and then mirroring.
  Vec3 LocalAngles() const { return _angles; }
  void SetLocalAngles(Vec3 degrees);

  const Affine& LocalToWorld() const;
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }

  const Pose& GetPose() const { return _pose; }
  Pose& EditPose();

  // Rectangle. The anchors are shares of the parent's rectangle; the size is the span between them plus
  // the size delta; the anchored position runs from the anchors to the pivot.

  Vec2 AnchorMin() const { return _anchors.min; }
  Vec2 AnchorMax() const { return _anchors.max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return _anchored.Xy(); }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }
  // From the lower left anchor to the lower left corner, and likewise at the upper right.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  Rect LocalRect() const { return {-Size() * _pivot, Size() - Size() * _pivot}; }

  std::string tag;
  // Chooses the cameras that draw it and the physics queries that find it.
  int layer = 0;
  // Sprites and widgets alike are drawn by sorting layer, then by order, then parents before children
  // and earlier siblings before later ones. What is not set is taken from the parent.
  std::optional<SortingLayer> sortingLayer;
  std::optional<int> sortingOrder;
  // What the pose's alpha returns to when no animation holds it.
  float restAlpha = 1;

 private:
  friend class World;
  friend class DrawOrder;
  friend class ObjectSearch;
  Object(std::string name, int id);

  void Attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  Vec2 AnchorPoint() const;
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) Invalidate();
  }
  void Invalidate();
  void Refresh() const;

  std::string _name;
  int _id;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _active = false;
  bool _underConstruction = false;
  bool _keptAcrossScenes = false;
  bool _destroyed = false;
  int _drawRank = 0;

  Vec3 _anchored;
  Vec3 _scale{1, 1, 1};
  Vec3 _angles;
  Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta;
  Pose _pose;

  mutable bool _stale = true;
  mutable Vec2 _size;
  mutable Affine _toWorld;
};

// Destruction happens at the end of the frame; until then the target is alive. An empty handle is ignored.
void Destroy(Ref<Object> object, float afterSeconds = 0);
void Destroy(Ref<Component> component);
// Makes the object a root that scene changes leave alone.
void KeepAcrossScenes(Ref<Object> object);

// The first active object of that name, or at a path such as "panel/label" that starts at any object.
Ref<Object> Find(std::string_view path);
Ref<Object> FindIncludingInactive(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
std::vector<Ref<Object>> RootObjects();

template <class T>
std::vector<Ref<T>> FindAllOfType(bool includeInactive = false) {
  std::vector<Ref<T>> all;
  for (const Ref<Object>& root : RootObjects()) {
    if (includeInactive || root->ActiveSelf()) {
      root->VisitInChildren<T>(includeInactive, [&](T& found) {
        all.emplace_back(&found);
        return true;
      });
    }
  }
  return all;
}

template <class T>
Ref<T> FindOfType(bool includeInactive = false) {
  for (const Ref<Object>& root : RootObjects()) {
    if (!includeInactive && !root->ActiveSelf()) continue;
    if (const Ref<T> found = root->GetInChildren<T>(includeInactive)) return found;
  }
  return {};
}

}  // namespace engine
