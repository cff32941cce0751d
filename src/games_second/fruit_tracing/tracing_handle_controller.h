#pragma once

#include "engine/input/input.h"
#include "games_second/fruit_tracing/tracing_line_controller.h"

// The knife that the child drags along a line. It follows the finger only on the track.
class TracingHandleController final : public engine::Component {
 private:
  void Start() override;
  void FixedUpdate() override;
  void OnTouchBegin(const engine::Touch& touch);
  void OnTouchDrag(const engine::Touch& touch);
  void OnTouchEnd(const engine::Touch& touch);
  void LoseFinger();
  void PlayTouchSound();
  engine::Routine CorTouchSound();
  engine::Routine CorMove(engine::Vec3 to);

  engine::Ref<TracingLineController> lineController;
  engine::RoutineHandle moveCoroutine, soundCoroutine;
  bool isTouchReset = false;
  bool isEndedLine = false;
};
