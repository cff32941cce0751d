/*
 * Keeps the object tree and works out where each object stands. Parents own their children and the
 * world owns the roots; Siblings hides that difference from the code that moves objects. Setters
 * store local values and mark the object and all below it stale, and Refresh recomputes size and
 * world map when they are next asked for. Changes to activity, parent or components are passed to
 * the world through Sync. The free functions at the end search the world's trees or hand objects
 * to it.
 */
#include "engine/objects/object.h"

#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/objects/world.h"

namespace engine {

// Goes through the world's trees, root first, as the functions that find objects do.
class ObjectSearch final {
 public:
  // Visits the world until `visit` answers true.
  static void Everywhere(bool includeInactive, const auto& visit) {
    for (const auto& root : World::Get().Roots()) {
      if (Tree(*root, includeInactive, visit)) return;
    }
  }

 private:
  static bool Tree(Object& object, bool includeInactive, const auto& visit) {
    // The object's own flag is enough, as the walk gets here only through parents that passed.
    // `visit` must not add, remove or move objects, since the loops run over the live lists.
    if (!includeInactive && !object._activeSelf) return false;
    if (visit(object)) return true;
    for (const auto& child : object._children) {
      if (Tree(*child, includeInactive, visit)) return true;
    }
    return false;
  }
};

namespace {

// A separate list of handles, so a caller may change the tree while going through it.
std::vector<Ref<Object>> RefsTo(const std::vector<std::unique_ptr<Object>>& objects) {
  std::vector<Ref<Object>> refs;
  refs.reserve(objects.size());
  for (const auto& object : objects) refs.emplace_back(object.get());
  return refs;
}

}  // namespace

Object::Object(std::string name, int id) : _name(std::move(name)), _id(id) {}
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  return World::Get().Create(std::move(name), parent.Get());
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Object::SetActive(bool active) {
  _activeSelf = active;
  World::Get().Sync(*this);
}

void Object::Attach(std::unique_ptr<Component> component) {
  // The owner has to be set before Sync, which is given the component as part of its object.
  component->_owner = this;
  World::Get().Sync(*_components.emplace_back(std::move(component)));
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
  return _parent ? _parent->_children : World::Get().Roots();
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
  // The same parent changes nothing, not even the place among the siblings.
  if (parent.Get() == _parent) return;
  // IsWithin counts the object itself, so this also refuses an object as its own parent.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  const auto parentScale = [this] {
    const Affine map = _parent ? _parent->LocalToWorld() : Affine();
    // The lengths of the map's axes lose their sign, so a mirrored map, whose cross product is
    // negative, gets a negative x: scale (-2, 3) comes out as (-2, 3) and not (2, 3).
    return Vec2{std::copysign(map.x.Length(), map.x.Cross(map.y)), map.y.Length()};
  };
  // World values are read before the move, because they are worked out through the old parent.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec2 oldScale = parentScale();

  const auto place = Siblings().begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  Siblings().erase(place);
  // From here on Siblings means the new parent's list, so the object had to leave the old one
  // first. It arrives as the last child.
  _parent = parent.Get();
  Siblings().push_back(std::move(self));
  Invalidate();

  if (keepWorldPose) {
    const Vec2 newScale = parentScale();
    // Scale 1 under a parent of scale 2 becomes 0.5 under one of scale 4. A new parent flattened
    // to zero would mean dividing by zero, so the local scale then stays.
    if (newScale.x != 0 && newScale.y != 0) SetLocalScale({_scale.Xy() * oldScale / newScale, _scale.z});
    SetRotation(rotation);
    SetPosition(position);
  }
  World::Get().Sync(*this);
}

Ref<Object> Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(Str(Path(), " has no child ", index));
  return _children[index].get();
}

std::vector<Ref<Object>> Object::Children() const { return RefsTo(_children); }

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // When the rest of the path fails, the next child of the same name is tried: for "a/b" with
    // two children "a", the second may hold the "b".
    if (Ref<Object> found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Object> Object::FindBelow(std::string_view name) const {
  // A direct child wins over a deeper match in an earlier sibling's tree. Below that, the
  // siblings' trees are searched whole, one after the other.
  if (Ref<Object> child = Find(name)) return child;
  for (const auto& child : _children) {
    if (Ref<Object> found = child->FindBelow(name)) return found;
  }
  return {};
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotating shifts those in between by one and keeps their order: in A B C D, moving A to 2 gives
  // B C A D, and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Object::Invalidate() {
  // Whatever lies below a stale object is stale already.
  if (std::exchange(_stale, true)) return;
  for (const auto& child : _children) child->Invalidate();
}

// The point, in the parent's coordinates, from which `_anchored` counts. With both anchors at (0,
// 1) in a 400 by 300 parent with a centred pivot, it is (-200, 150).
Vec2 Object::AnchorPoint() const { return _parent ? _parent->LocalRect().PointAt(_anchors.PointAt(_pivot)) : Vec2{}; }

void Object::Refresh() const {
  if (!_stale) return;
  // Asking for the parent's size refreshes the parent first. That makes its `_toWorld` current for
  // use below, and keeps the rule Invalidate relies on: no fresh object under a stale one. In a
  // parent 400 wide, anchors at 0.25 and 0.75 with a delta of 20 give 220.
  _size = _sizeDelta + (_parent ? _parent->Size() * _anchors.Size() : Vec2{});

  const Vec2 scale = _scale.Xy() * _pose.scale * _pose.press;
  const float rotation = _angles.z + _pose.rotation;
  const Vec2 axis = rotation == 0 ? Vec2{1, 0} : Vec2::FromAngle(rotation);
  // A turn about y narrows x and one about x narrows y, by the cosine: 60 degrees halves the
  // picture, 180 mirrors it.
  const Vec2 tilt =
      _angles.Xy() == Vec2{} ? Vec2{1, 1} : Vec2{std::cos(Radians(_angles.y)), std::cos(Radians(_angles.x))};
  const Affine local{axis * scale.x * tilt, Vec2{-axis.y, axis.x} * scale.y * tilt,
                     LocalPosition().Xy() + _pose.offset};
  _toWorld = _parent ? _parent->_toWorld * local : local;
  _stale = false;
}

const Affine& Object::LocalToWorld() const {
  Refresh();
  return _toWorld;
}

Vec2 Object::Size() const {
  Refresh();
  return _size;
}

Vec3 Object::LocalPosition() const { return _anchored + AnchorPoint(); }

Vec3 Object::Position() const {
  // The parent's map is used, which leaves out this object's own pose. Depth is not added up
  // through the parents.
  return _parent ? Vec3(_parent->ToWorld(LocalPosition().Xy()), _anchored.z) : LocalPosition();
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? Vec3(_parent->ToLocal(position.Xy()), position.z) : position);
}

// Counts the parents' poses but not its own: 10 degrees under a parent at 30 with a pose of 5
// gives 45.
float Object::Rotation() const { return _angles.z + (_parent ? _parent->Rotation() + _parent->_pose.rotation : 0); }

Pose& Object::EditPose() {
  // Marks the object stale before the caller writes, so finish writing before asking for a size or
  // map; a reference kept for later writes would not mark it again.
  Invalidate();
  return _pose;
}

// Like the setters below, goes through Change, which invalidates only when the value differs.
// Writing a field directly would leave the old map in use.
void Object::SetLocalPosition(Vec3 position) { Change(_anchored, position - AnchorPoint()); }
void Object::SetLocalScale(Vec3 scale) { Change(_scale, scale); }
void Object::SetLocalAngles(Vec3 degrees) { Change(_angles, degrees); }
void Object::SetAnchors(Vec2 min, Vec2 max) { Change(_anchors, Rect{min, max}); }
void Object::SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
void Object::SetAnchoredPosition(Vec2 position) { Change(_anchored, Vec3(position, _anchored.z)); }
void Object::SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }

void Object::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the size delta just set, so the order matters. Offsets of 10 and -20 give a delta of -30
  // and, with pivot 0.5, a position of -5.
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void Destroy(Ref<Object> object, float afterSeconds) {
  World::Get().Doom(std::move(object), Time::Now() + afterSeconds);
}
void Destroy(Ref<Component> component) { World::Get().Doom(std::move(component)); }

void KeepAcrossScenes(Ref<Object> object) {
  // Leaves the parent before Keep is called, and stays where it stood in the world.
  object->SetParent({});
  World::Keep(*object);
}

Ref<Object> Find(std::string_view path) {
  const size_t slash = path.find('/');
  Ref<Object> found;
  ObjectSearch::Everywhere(false, [&](Object& object) {
    if (object.Name() != path.substr(0, slash)) return false;
    const Ref<Object> target = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
    // The walk skips inactive objects, but Object::Find does not, so the target is checked here.
    // If it is inactive, the search goes on.
    if (target && target->ActiveInHierarchy()) found = target;
    return static_cast<bool>(found);
  });
  return found;
}

Ref<Object> FindIncludingInactive(std::string_view name) {
  Ref<Object> found;
  ObjectSearch::Everywhere(true, [&](Object& object) { return object.Name() == name && (found = &object); });
  return found;
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  ObjectSearch::Everywhere(false, [&](Object& object) {
    if (object.tag == tag) found.emplace_back(&object);
    // Never answers true, so the walk covers all active objects.
    return false;
  });
  return found;
}

Ref<Object> FindWithTag(std::string_view tag) {
  const auto all = FindAllWithTag(tag);
  return all.empty() ? Ref<Object>() : all.front();
}

std::vector<Ref<Object>> RootObjects() { return RefsTo(World::Get().Roots()); }

}  // namespace engine
