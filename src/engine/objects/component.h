#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {

class Collider;
class Object;
struct Collision;

// A behaviour attached to an object. The engine calls the hooks; a hook that throws is logged with the
// object's name, and the frame goes on.
class Component : public Referable {
 public:
  // A class that says true here can be copied along with its object by `Instantiate(original)`.
  static constexpr bool kCopyable = false;

  Component() = default;
  Component(const Component& other) : Referable(other), _copy(other._copy), _enabled(other._enabled) {}
  virtual ~Component() = default;

  Object& Owner() const { return *_owner; }
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool Running() const { return _running; }

  // Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed;
  // on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  // Stops what `handle` holds and starts `routine` in its place.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopAllRoutines();

 protected:
  // Once, when the object is first active. A template or scene is complete by then.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the component's first `Update`.
  virtual void Start() {}
  // Called every frame or physics step. Left as they are, they tell the world once that there is nothing to
  // call; an override need not call them.
  virtual void Update() { _lacks |= kLacksUpdate; }
  virtual void LateUpdate() { _lacks |= kLacksLateUpdate; }
  virtual void FixedUpdate() { _lacks |= kLacksFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 private:
  friend class Object;
  friend class World;
  friend class Contacts;
  friend class DrawOrder;

  Object* _owner = nullptr;
  std::unique_ptr<Component> (*_copy)(const Component&) = nullptr;
  // What it means to the drawing order, worked out once.
  int _drawRole = -1;
  enum Lacks : uint8_t { kLacksUpdate = 1, kLacksLateUpdate = 2, kLacksFixedUpdate = 4 };
  uint8_t _lacks = 0;
  bool _hasRoutines = false;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _running = false;
  bool _destroyed = false;
};

}  // namespace engine
