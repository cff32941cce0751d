/*
 * Keeps one host object across scenes, creates it on demand under a lock, and runs routines on it.
 */
#include "foundation/services/static_coroutine.h"

#include <mutex>

#include "engine/objects/object.h"

StaticCoroutine& StaticCoroutine::Instance() {
  static std::mutex s_syncObj;
  const std::scoped_lock lock(s_syncObj);
  if (!s_instance) {
    s_instance = engine::Object::Create("StaticCoroutine")->Add<StaticCoroutine>();
    engine::KeepAcrossScenes(&s_instance->Owner());
  }
  return *s_instance;
}

engine::RoutineHandle StaticCoroutine::StartStaticCoroutine(engine::Routine routine) {
  return Instance().StartRoutine(std::move(routine));
}

// The host is looked up again after the wait, so no reference to it is held while the routine
// runs.
engine::Routine StaticCoroutine::Perform(engine::Routine routine) {
  const engine::RoutineHandle running = StartStaticCoroutine(std::move(routine));
  co_await running;
  Instance().Die();
}

void StaticCoroutine::Die() { engine::Destroy(engine::Ref(&Owner())); }
