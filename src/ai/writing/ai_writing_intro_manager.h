/*
 * Declares the intro, which raises the character, speaks and then passes control to
 * AIWritingGameFlow, first to show the tracing screen and later to start the tracing.
 */
#pragma once

#include "ai/writing/ai_writing_game_flow.h"
#include "ai/writing/ai_writing_gfn_manager.h"

namespace TheTolvenzaCompany::AIWriting {

// Greets the child and leads over to the first tracing.
class AIWritingIntroManager final : public engine::Component {
 public:
  void ActivateIntroManager() { _gfnManager->SetGFNStandUP(); }
  void TransTracingGame();
  void PrepareTracingGame() { _flowManager->StartTracingGame(); }
  void AIWritingAnimationEventListener_GFNDownDone();

 private:
  void Awake() override;
  // InitGame enables this component only after the sound manager has its tables, which these
  // sounds need.
  void Start() override { StartRoutine(PlayIntroSounds()); }
  engine::Routine PlayIntroSounds();

  engine::Ref<AIWritingSoundManager> _soundManager;
  engine::Ref<AIWritingGameFlow> _flowManager;
  engine::Ref<AIWritingGFNManager> _gfnManager;
};

}  // namespace TheTolvenzaCompany::AIWriting
