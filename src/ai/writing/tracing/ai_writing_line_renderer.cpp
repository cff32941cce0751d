/*
 * Places a dot at once for each move of the cursor, while an endless routine adds another every
 * 0.03 seconds.
 */
#include "ai/writing/tracing/ai_writing_line_renderer.h"

#include "ai/writing/hint/ai_writing_hint_object_pool.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingLineRenderer::TracingCursor_TouchMoveEvent(engine::Vec3 pos) {
  _currentCursorPos = pos.Xy();
  _isMoved = true;
  InstantiateFillPoint(_currentCursorPos, _targetMask);
}

void AIWritingLineRenderer::InstantiateFillPoint(engine::Vec3 position, const engine::Ref<engine::Object>& parent) {
  AIWritingHintObjectPool::Instance->PlaceDot(position, parent);
}

engine::Routine AIWritingLineRenderer::SetFillTheColor() {
  while (true) {
    // Repeats at the last position until a began, stay or end event clears the flag.
    if (_isMoved) InstantiateFillPoint(_currentCursorPos, _targetMask);
    co_await engine::Seconds(0.03);
  }
}

}  // namespace TheTolvenzaCompany::AIWriting
