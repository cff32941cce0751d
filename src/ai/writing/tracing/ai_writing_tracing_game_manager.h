#pragma once

#include <vector>

#include "ai/writing/tracing/tracing_cursor.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingGameFlow;
class AIWritingManager;
class AIWritingParticleManager;

// Leads through the strokes of both letters, one after another.
class AIWritingTracingGameManager final : public engine::Component {
 public:
  using Groups = std::vector<engine::Ref<engine::Object>>;

  void ResetTracingGameEnvironment();
  void HideTracingCursor() { SetCursorShown(false); }
  void ShowTracingCursor();
  void ShowAlphabet();

  // Takes the groups of all strokes, the capital's first.
  void PrepareTracingGame(Groups guideLineList, Groups collisionList, int firstTotalStrokeCount, int nextStrokeCount);
  // Starts the current stroke.
  void PrepareTracingGame();
  void PrepareLowerLetter();
  void PrepareTracingCursorInitPosition(engine::Vec3 position);
  void StartNextGuideLine();
  void OnPrepareNextStrokeDone() { PrepareNextStrokeDone.Invoke(); }

  engine::Ref<engine::Object> _tracingGameObj;
  engine::Ref<engine::Object> _tracingGameEnding;
  engine::Ref<TracingCursor> _cursor;
  engine::Ref<engine::SpriteRenderer> _backgroundAlphabetSR;
  engine::Ref<engine::Animator> _backgroundAlphabetAnimator;
  engine::Event<> PrepareNextStrokeDone;

 private:
  void Awake() override;
  void SetCursorShown(bool shown);
  void ShowCurrentGroups();
  engine::Routine PrepareTracingIEnum();
  engine::Routine StartNextStroke();
  engine::Routine StartAIWriting();

  engine::Ref<AIWritingParticleManager> _particleManager;
  engine::Ref<AIWritingSoundManager> _soundManager;
  engine::Ref<AIWritingGameFlow> _gameFlowManager;
  engine::Ref<AIWritingManager> _writingManager;
  Groups _guideLineGroups, _collisionGroups;
  // The current stroke and the end of the current letter, counted over both letters.
  int _groupIndex = 0;
  int _totalStrokeIndex = 0;
  int _lowerStrokeIndex = 0;
};

}  // namespace TheTolvenzaCompany::AIWriting
