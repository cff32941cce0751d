#pragma once

#include "engine/objects/component.h"

// Runs routines for code that has no component of its own. It outlives scenes.
class StaticCoroutine final : public engine::Component {
 public:
  static StaticCoroutine& Instance();

  static engine::RoutineHandle StartStaticCoroutine(engine::Routine routine);
  static void StopStaticCoroutine(engine::RoutineHandle handle) { handle.Stop(); }

  // Runs the routine on the host to its end, then destroys the host.
  static engine::Routine Perform(engine::Routine routine);
  void Die();

 private:
  static inline engine::Ref<StaticCoroutine> s_instance;
};
