/*
 * Follows a single finger on the board while the object is active. OnMode waits for a touch and
 * hands over to CorFollowFinger, which stops the idle timer as long as the finger is down and
 * starts it again at the end of the stroke. The trash and check buttons come on with the first
 * touch after a reset, tracked by IsUserDrawed.
 */
#include "ai/writing/board/ai_drawing_draw_mode.h"

#include "ai/writing/ai_writing_manager.h"
#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/ai_writing_ui_manager.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {

engine::Routine AIDrawingDrawMode::OnMode(Foundation::BoardRef coloringBoard) {
  while (Owner().ActiveInHierarchy()) {
    if (HasOneAvailableTouch()) co_await CorFollowFinger(coloringBoard);
    co_await engine::NextFrame();
  }
}

// Paints every second frame; the interpolation fills the gaps.
engine::Routine AIDrawingDrawMode::CorFollowFinger(Foundation::BoardRef coloringBoard) {
  // Lives for one touch, so a new stroke does not continue from the end of the last.
  std::optional<engine::Vec2> preUV;
  for (bool isWorkOnMode = true; isWorkOnMode;) {
    bool rest = false;
    if (!AIWritingParameter::isEndAIWriting) {
      // A second finger ends the stroke just as lifting the first does.
      isWorkOnMode = engine::Input::Touches().size() == 1;
      _writingManager->StopNothingReaction();
      if (isWorkOnMode) {
        // Even a touch beside the board; a board without ink is still never sent (see UIManager).
        NoteDrawing();
        rest = StrokeStep(coloringBoard, preUV);
      } else {
        _writingManager->StartNothingReaction();
        rest = true;
      }
    }
    co_await engine::NextFrame();
    if (rest) co_await engine::NextFrame();
  }
}

void AIDrawingDrawMode::NoteDrawing() {
  // The exchange answers the old value, so later frames of the drawing leave here.
  if (std::exchange(AIWritingParameter::IsUserDrawed, true)) return;
  _writingUIManager->SetTrashButtonStatus(true);
  _writingUIManager->SetCheckButtonStatus(true);
}

}  // namespace TheTolvenzaCompany::AIWriting
