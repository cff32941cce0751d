/*
 * Declares the switch between the steps of the writing activity. Its managers are only declared
 * ahead here, which keeps their headers out of this one.
 */
#pragma once

#include "engine/objects/component.h"
#include "engine/objects/object.h"

// Lives outside the namespace; declared inside it, this would name a different class.
class AIWritingPaint;

namespace TheTolvenzaCompany::AIWriting {

class AIWritingIntroManager;
class AIWritingManager;
class AIWritingSoundManager;
class AIWritingTracingGameManager;
class AIWritingUIManager;

// Shows one of the three steps at a time: the intro, the tracing or the free writing.
class AIWritingGameFlow final : public engine::Component {
 public:
  void StartIntroStep();
  void ShowTracingGameScreen();
  // Returns at once, while the letter and its guide points appear over the next second or so.
  void StartTracingGame() { StartRoutine(StartTracingGameCoroutine()); }
  void PrepareAIWriting() {}
  void StartAIWritingGameStep();

  // To be set from outside before Awake, which already switches all three.
  engine::Ref<engine::Object> _introStep, _tracingGameStep, _aiwritingGameStep;
  engine::Ref<AIWritingPaint> _writingPaint;

 private:
  void Awake() override;
  void Start() override;
  engine::Routine StartTracingGameCoroutine();
  void ShowOnly(const engine::Ref<engine::Object>& step);

  engine::Ref<AIWritingUIManager> _uiManager;
  engine::Ref<AIWritingIntroManager> _introManager;
  engine::Ref<AIWritingTracingGameManager> _tracingGameManager;
  engine::Ref<AIWritingSoundManager> _soundManager;
  engine::Ref<AIWritingManager> _aiWritingManager;
};

}  // namespace TheTolvenzaCompany::AIWriting
