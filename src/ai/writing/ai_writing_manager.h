#pragma once

#include "engine/animation/animator.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingGFNManager;
class AIWritingSoundManager;
class AIWritingUIManager;

// The free-writing step: shows the letter once more, and gives up on a child who does nothing.
class AIWritingManager final : public engine::Component {
 public:
  // The letter has been judged or given up; the activity moves on when the character is down.
  static inline bool IsGameEnd = false;

  void InitAIWriting();
  void PrepareAIWritingGame();
  void StartNothingReaction();
  void StopNothingReaction();
  void AIWritingAnimationEventListener_GFNDownDone();

  // Covers the board until the letter, its first child, has been shown.
  engine::Ref<engine::Object> _blockObj;
  engine::Ref<engine::Object> _hintFingerObj;
  engine::Ref<engine::Animator> _hintFingerAnimator;

 private:
  static constexpr float _showHintFingerWait = 4;
  static constexpr float _nothingWait = 5;

  void Awake() override;
  engine::Routine TransHintAlphabetIEnum();
  engine::Routine StartNothing();

  engine::Ref<engine::Object> _letterImageObj;
  engine::Ref<AIWritingSoundManager> _soundManager;
  engine::Ref<AIWritingGFNManager> _gfnManager;
  engine::Ref<AIWritingUIManager> _uiManager;
  engine::RoutineHandle _nothingBehaviourCoroutine;
};

}  // namespace TheTolvenzaCompany::AIWriting
