#pragma once

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/objects/object.h"

class TracingObjectController;

// One cutting line: a track, a handle at its start and a target at its end.
class TracingLineController final : public engine::Component {
 public:
  static constexpr int kTrackLayer = 11;

  void ActiveAnim(bool active) const;
  // Turns the traced line into a cut, and then calls `done`.
  void DisableTracingLine(engine::Action done) { StartRoutine(CorDisableTracingLine(std::move(done))); }
  void ClearFillImage() const;

  engine::Ref<TracingObjectController> tracingObj;
  engine::Ref<engine::Animator> lineAnim, handleAnim, targetAnim;
  // Before and after the cut.
  std::array<engine::Ref<engine::Object>, 2> listTracingLineImage;
  engine::Ref<engine::Object> lineCollider, handle, target;

 private:
  void OnEnable() override;
  engine::Routine CorAppear();
  engine::Routine CorDisableTracingLine(engine::Action done);
};
