#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingSoundManager;
class AIWritingTracingGameManager;

// The pencil that the child drags along a stroke.
class TracingCursor final : public engine::Component {
 public:
  static constexpr const char* _targetTracingCursorName = "Trace_Cursor";

  void PrepareTracingCursor();
  void SetTheTracingCursorPosition(engine::Vec3 position);
  void UnFrozenMove() { _isCanMove = true; }

  void TouchBeganEvent();
  void TouchMovedEvent();
  void TouchStayEvent() { OnTouchStayEvent(); }
  void TouchEndedEvent();
  void OnTouchBeganEvent() { _touchBeganEvent.Invoke(); }
  void OnTouchMoveEvent(engine::Vec3 currentPos);
  void OnTouchStayEvent() { _touchStayedEvent.Invoke(); }
  void OnTouchEndEvent() { _touchEndEvent.Invoke(); }

  static engine::Ref<engine::Object> OnClickObj2DByObjectName(const std::string& objName);
  void DetectGuideTrigger(engine::Object& myObj, engine::Object& detectObj);
  void AIWritingTracingGameManager_PrepareNextStrokeDone();

  engine::Ref<AIWritingTracingGameManager> _tracingGameManager;
  engine::Ref<AIWritingSoundManager> _soundManager;
  engine::Event<> _touchBeganEvent, _touchStayedEvent, _touchEndEvent;
  engine::Event<engine::Vec3> _touchMovedEvent;

  // Where it is put whenever the tracing step is shown.
  engine::Vec3 _cursorInitPosition;
  // Whether it reads touches, follows them, and may end the stroke.
  bool _isStartGame = false;
  bool _isCanMove = false;
  bool _isCanNext = false;

 private:
  static constexpr float _moveSpeed = 15;

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  engine::Routine StartNextStroke();
  engine::Routine PlayDraggingSound();

  engine::Ref<engine::Object> _cursorObj;
  // The child has taken hold of it in this stroke.
  bool _isGameActive = false;
  // It moved in the last step; nothing reads it.
  bool _isMoving = false;
  bool _isPlayDraggingSound = false;
};

}  // namespace TheTolvenzaCompany::AIWriting
