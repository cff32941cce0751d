/*
 * Starts and stops a component's routines, and tells the world when the enabled flag of an
 * attached component changes.
 */
#include "engine/objects/component.h"

#include "engine/objects/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_owner) World::Get().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_owner->ActiveInHierarchy() || _destroyed) return {};
  // Set before the start, because the routine runs at once and may itself call StopAllRoutines,
  // which does nothing without this flag.
  _hasRoutines = true;
  return RoutineHandle(
      detail::StartFiber(std::exchange(routine._handle, {}), std::make_shared<detail::Outcome>(), this, false));
}

void Component::StopRoutine(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  StopRoutine(handle);
  handle = StartRoutine(std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) detail::StopRoutinesOf(*this);
}

}  // namespace engine
