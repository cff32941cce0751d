/*
 * Takes the tracing cursor's touch events and keeps the last position and a moving flag, which the
 * fill routine polls. Only a move sets the flag; the other events clear it, so a resting finger
 * adds no dots.
 */
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::AIWriting {

// Leaves a trail of dots behind the tracing cursor, inside the letter.
class AIWritingLineRenderer final : public engine::Component {
 public:
  void TracingCursor_TouchBeganEvent() { _isMoved = false; }
  void TracingCursor_TouchMoveEvent(engine::Vec3 pos);
  void TracingCursor_TouchStayEvent() { _isMoved = false; }
  void TracingCursor_TouchEndEvent() { _isMoved = false; }

  static void InstantiateFillPoint(engine::Vec3 position, const engine::Ref<engine::Object>& parent);
  engine::Routine SetFillTheColor();

  engine::Ref<engine::Object> _targetMask;

 private:
  bool _isMoved = false;
  engine::Vec2 _currentCursorPos;
};

}  // namespace TheTolvenzaCompany::AIWriting
