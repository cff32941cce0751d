#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Passes on the events of the clips that play on its object.
class UnitQuizAnimationEventReceiver final : public engine::Component {
 public:
  void ReceiveMiddleVersusAnimation() { MiddleVersusAnimationEvent.Invoke(); }
  void ReceiveEndOfVersusAnimation() { EndVersusAnimationEvent.Invoke(); }
  void ReceiveEndOfCountDownAnimation() { EndCountDownAnimationEvent.Invoke(); }
  // Also puts the effect away for its next use.
  void ReceiveEndOfCorrectAnimation();
  void OnMiddleVersusAnimationEvent() { MiddleVersusAnimationEvent.Invoke(); }
  void OnEndVersusAnimationEvent() { EndVersusAnimationEvent.Invoke(); }
  void OnEndCountDownAnimationEvent() { EndCountDownAnimationEvent.Invoke(); }
  void OnEndCorrectAnimationEvent() { EndCorrectAnimationEvent.Invoke(); }

  void AttackAnimationStart();
  void AttackAnimationEnd();
  void DizzyOnStarAnimation();
  void OutAnimationStart();

  engine::Event<> MiddleVersusAnimationEvent;
  engine::Event<> EndVersusAnimationEvent;
  engine::Event<> EndCountDownAnimationEvent;
  engine::Event<> EndCorrectAnimationEvent;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
