#pragma once

#include "games_second/fruit_tracing/tracing_line_controller.h"

// The chosen fruit, with its cutting lines. Child 0 is its picture, child 1 the effect of the cut, and the last
// child holds the lines.
class TracingObjectController final : public engine::Component {
 public:
  void CheckTracingEnd();
  void DisableCurrentTracingLine();
  void ChangeTracingLine();

  std::vector<engine::Ref<engine::Object>> listTracingLines;
  engine::Ref<TracingLineController> curLineController;
  int soundIndex = 1;
  int matIndex = 0;

 private:
  void Start() override;
  void CutOpen();
  engine::Routine CorClose();
  std::string NameVoice() const;

  engine::Ref<engine::Animator> anim, animObj, animFx;
  size_t tracingLineIndex = 0;
};
