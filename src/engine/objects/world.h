#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/object.h"

namespace engine {

// Owns every object and takes components through their lives. For the engine alone.
class World final {
 public:
  static World& Get();

  std::vector<std::unique_ptr<Object>>& Roots() { return _roots; }
  Ref<Object> Create(std::string name, Object* parent, bool underConstruction = false);
  // Runs `build` on a new object whose components wake only afterwards.
  Ref<Object> Construct(std::string name, Object* parent, const std::function<void(Object&)>& build);
  void Copy(const Object& original, Object& copy);
  static void Keep(Object& object) { object._keptAcrossScenes = true; }

  // Brings a tree's components in line with its activity.
  void Sync(Object& object);
  void Sync(Component& component);

  void StartNew();
  void Update() { CallAll(&Component::Update, Component::kLacksUpdate); }
  void LateUpdate() { CallAll(&Component::LateUpdate, Component::kLacksLateUpdate); }
  void FixedUpdate() { CallAll(&Component::FixedUpdate, Component::kLacksFixedUpdate); }
  void AnnouncePause(bool paused);

  void Doom(Ref<Object> object, double at) { _doomedObjects.emplace_back(std::move(object), at); }
  void Doom(Ref<Component> component) { _doomedComponents.push_back(std::move(component)); }
  void DestroyDoomed();
  // A scene's objects are gone at once, but they are freed over the next frames, some dozens a
  // frame, so that the next scene's first frame does not pay for the last one.
  void DestroyScene(bool keptObjectsToo);
  // Tells whether that freed the last of a scene that ended.
  bool FreeSome(size_t objects);

 private:
  static void Call(Component& component, void (Component::*hook)());
  // Skips the components that have shown they lack the hook.
  void CallAll(void (Component::*hook)(), uint8_t lacking);
  void Wake(Component& component);
  void MarkActivity(Object& object, std::vector<Ref<Component>>& changed);
  void Retire(Object& object);
  void Retire(Component& component);
  void DestroyNow(Object& object);
  static void Expire(Object& object);

  std::vector<std::unique_ptr<Object>> _roots;
  // In the order of waking.
  std::vector<Ref<Component>> _awake;
  // The awake ones not yet known to lack Update, LateUpdate and FixedUpdate, in the order of waking.
  std::array<std::vector<Ref<Component>>, 3> _hooked;
  std::vector<Ref<Component>> _unstarted;
  std::vector<std::pair<Ref<Object>, double>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  // Retired and expired, waiting to be freed, the deepest last.
  std::vector<std::unique_ptr<Object>> _freed;
  bool _sceneEnded = false;
  int _lastId = 0;
};

}  // namespace engine
