#pragma once

#include "ai/writing/paint/coloring_mode.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingManager;
class AIWritingUIManager;

// The pen of the free writing. It also tells the buttons and the idle timer what the finger does.
class AIDrawingDrawMode final : public Foundation::BrushModeFoundation {
 public:
  void InitBrush() override { InitBrushWithPaintScale(scale); }
  void InitBrushWithPaintScale(float size) override { modeBrush = {brushShape, size, lineColor}; }
  engine::Routine OnMode(Foundation::BoardRef coloringBoard) override;

  engine::Ref<AIWritingManager> _writingManager;
  engine::Ref<AIWritingUIManager> _writingUIManager;
  engine::Color lineColor = engine::kBlack;

 private:
  engine::Routine CorFollowFinger(Foundation::BoardRef coloringBoard);
  void NoteDrawing();
};

}  // namespace TheTolvenzaCompany::AIWriting
