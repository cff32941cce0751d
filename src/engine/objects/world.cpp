/*
 * Turns changes of activity, enabling and destruction into component hooks. `_active` on objects
 * and `_running` on components hold the last known state; the two `Sync` methods compare it with
 * the wanted one and call hooks only on a difference. Destruction first retires a tree, which runs
 * its last hooks, and then frees it, at once in `DestroyNow` or in portions through `FreeSome`
 * after `DestroyScene`.
 */
#include "engine/objects/world.h"

#include <bit>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine {

World& World::Get() {
  static auto* world = new World;
  return *world;
}

Ref<Object> World::Create(std::string name, Object* parent, bool underConstruction) {
  std::unique_ptr<Object> object(new Object(std::move(name), ++_lastId));
  object->_parent = parent;
  object->_underConstruction = underConstruction;
  // An object under construction counts as inactive, and so does whatever is created below it,
  // which keeps components asleep until `Construct` ends.
  object->_active = !underConstruction && (!parent || parent->_active);
  if (parent) object->layer = parent->layer;
  auto& siblings = object->Siblings();
  return siblings.emplace_back(std::move(object)).get();
}

Ref<Object> World::Construct(std::string name, Object* parent, const std::function<void(Object&)>& build) {
  const Ref<Object> object = Create(std::move(name), parent, true);
  try {
    build(*object);
  } catch (...) {
    Destroy(object);
    throw;
  }
  object->_underConstruction = false;
  // If the parent is itself under construction, this finds nothing to change, and the outer
  // `Construct` wakes the whole tree.
  Sync(*object);
  return object;
}

void World::Copy(const Object& original, Object& copy) {
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.sortingLayer = original.sortingLayer;
  copy.sortingOrder = original.sortingOrder;
  copy._activeSelf = original._activeSelf;
  copy._anchored = original._anchored;
  copy._scale = original._scale;
  copy._angles = original._angles;
  copy._anchors = original._anchors;
  copy._pivot = original._pivot;
  copy._sizeDelta = original._sizeDelta;
  copy._pose.alpha = copy.restAlpha = original.restAlpha;
  for (const auto& component : original._components) {
    if (!component->_copy) throw std::logic_error("a component of " + original.Path() + " cannot be copied");
    copy.Attach(component->_copy(*component));
  }
  for (const Ref<Object>& child : original.Children()) {
    // When a tree is copied into itself, the unfinished copy is among the children; skipping it
    // keeps it from being copied into itself.
    if (!child->_underConstruction) Copy(*child, *Create(child->_name, &copy));
  }
}

void World::MarkActivity(Object& object, std::vector<Ref<Component>>& changed) {
  const bool active = object._activeSelf && !object._underConstruction && !object._destroyed &&
                      (!object._parent || object._parent->_active);
  // Children derive their activity from this flag, so if it is unchanged, the tree below needs no
  // visit.
  if (active == object._active) return;
  object._active = active;
  for (const auto& component : object._components) changed.emplace_back(component.get());
  for (const auto& child : object._children) MarkActivity(*child, changed);
}

void World::Sync(Object& object) {
  std::vector<Ref<Component>> changed;
  MarkActivity(object, changed);
  // Waking has a pass of its own, so that an `OnEnable` can count on the tree's other components
  // having had their `Awake`.
  for (const auto& component : changed) Wake(*component);
  for (const auto& component : changed) Sync(*component);
}

void World::Wake(Component& component) {
  // Waking ignores `_enabled`: a disabled component on an active object still gets its one
  // `Awake`.
  if (component._awake || !component._owner->_active) return;
  component._awake = true;
  _awake.emplace_back(&component);
  for (auto& hooked : _hooked) hooked.emplace_back(&component);
  Call(component, &Component::Awake);
}

void World::Sync(Component& component) {
  Wake(component);
  const bool present = component._owner->_active && !component._destroyed;
  if (!present) component.StopAllRoutines();
  const bool running = present && component._enabled;
  // The new state is stored before the hook runs, so a nested `Sync` sees no difference and does
  // not call the hook again.
  if (std::exchange(component._running, running) == running) return;
  if (running && !component._started) _unstarted.emplace_back(&component);
  Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::Call(Component& component, void (Component::*hook)()) {
  Guarded([&] { return component._owner->Path(); }, [&] { (component.*hook)(); });
}

void World::StartNew() {
  // Indexed, since a `Start` may enable more components, which then start in this same loop. One
  // disabled before its turn is dropped here and queued again when it is next enabled.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    if (component && component->_running && !std::exchange(component->_started, true))
      Call(*component, &Component::Start);
  }
  _unstarted.clear();
}

void World::CallAll(void (Component::*hook)(), uint8_t lacking) {
  StartNew();
  // `lacking` must have exactly one bit set, whose place picks the list: a value of 4 gives list
  // 2.
  auto& hooked = _hooked[std::countr_zero(lacking)];
  const auto gone = [lacking](const Ref<Component>& component) { return !component || (component->_lacks & lacking); };
  bool anyGone = false;
  for (size_t i = 0; i < hooked.size(); ++i) {
    if (gone(hooked[i])) {
      anyGone = true;
      continue;
    }
    Component& component = *hooked[i];
    // A component woken during this loop joins the end of the list but has not started, so its
    // first call waits for a later pass.
    if (component._running && component._started) Call(component, hook);
  }
  if (anyGone) std::erase_if(hooked, gone);
}

void World::AnnouncePause(bool paused) {
  for (const Ref<Component>& component : std::vector(_awake)) {
    if (!component || !component->_running) continue;
    Guarded([&] { return component->_owner->Path(); },
            [&] {
              component->OnApplicationFocus(!paused);
              component->OnApplicationPause(paused);
            });
  }
}

void World::Retire(Component& component) {
  if (std::exchange(component._destroyed, true)) return;
  Sync(component);
  if (component._awake) Call(component, &Component::OnDestroy);
}

void World::Retire(Object& object) {
  object._destroyed = true;
  // With `_destroyed` set, this turns the whole tree inactive, so its `OnDisable` calls come
  // before its first `OnDestroy`.
  Sync(object);
  for (size_t i = 0; i < object._components.size(); ++i) Retire(*object._components[i]);
  for (const Ref<Object>& child : object.Children()) Retire(*child);
}

void World::DestroyNow(Object& object) {
  Retire(object);
  auto& siblings = object.Siblings();
  const auto place = siblings.begin() + object.SiblingIndex();
  // Held until the list is whole again, so the object is freed only after it has left its
  // siblings.
  const std::unique_ptr<Object> last = std::move(*place);
  siblings.erase(place);
}

void World::DestroyDoomed() {
  bool any = false;
  for (size_t i = 0; i < _doomedObjects.size(); ++i) {
    const auto [object, at] = _doomedObjects[i];
    if (!object || at > Time::Now()) continue;
    DestroyNow(*object);
    any = true;
  }
  std::erase_if(_doomedObjects, [](const auto& doomed) { return !doomed.first; });

  // Components doomed by a hook in this loop land in the emptied list and wait for the next call.
  for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
    if (!component) continue;
    Retire(*component);
    std::erase_if(component->_owner->_components, [gone = component.Get()](const auto& c) { return c.get() == gone; });
    any = true;
  }
  if (any) std::erase_if(_awake, [](const Ref<Component>& component) { return !component; });
}

void World::DestroyScene(bool keptObjectsToo) {
  // All are told before any is freed. A destruction hook may create objects, which go as well.
  const auto doomed = [&](const Object& root) { return keptObjectsToo || !root._keptAcrossScenes; };
  for (bool again = true; again;) {
    again = false;
    for (const Ref<Object>& root : RootObjects()) {
      if (root->_destroyed || !doomed(*root)) continue;
      Retire(*root);
      again = true;
    }
  }
  std::erase_if(_roots, [&](std::unique_ptr<Object>& root) {
    if (!root->_destroyed) return false;
    // References to the tree read as null from here on, though its memory lasts until `FreeSome`.
    Expire(*root);
    _freed.push_back(std::move(root));
    return true;
  });
  std::erase_if(_awake, [](const Ref<Component>& component) { return !component; });
  _sceneEnded = true;
  if (keptObjectsToo) FreeSome(SIZE_MAX);
}

void World::Expire(Object& object) {
  object.Expire();
  for (const auto& component : object._components) component->Expire();
  for (const auto& child : object._children) Expire(*child);
}

bool World::FreeSome(size_t objects) {
  // Children first, so that no object is freed with a whole tree below it.
  for (size_t freed = 0; freed < objects && !_freed.empty();) {
    // For a root with two children and a budget of 2, the children go in this call and the root in
    // the next.
    Object& last = *_freed.back();
    if (last._children.empty()) {
      _freed.pop_back();
      ++freed;
      continue;
    }
    _freed.push_back(std::move(last._children.back()));
    last._children.pop_back();
  }
  // True once per ended scene, in the first call that leaves nothing to free.
  return _freed.empty() && std::exchange(_sceneEnded, false);
}

}  // namespace engine
