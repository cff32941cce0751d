#pragma once

#include <array>

#include "ai/writing/ai_writing_particle_manager.h"
#include "ai/writing/ai_writing_sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"

namespace TheTolvenzaCompany::AIWriting {

// Moves the character and lets it react.
class AIWritingGFNManager final : public engine::Component {
 public:
  void SetGFNStandUP() { _aiWritingCHGFNAnimator->SetTrigger("DoUp"); }
  void SetGFNAIWriting();
  void SetAICorrectReaction();
  void SetAIIncorrectReaction();
  void SetAINothingReaction();

  engine::Ref<engine::Animator> _aiWritingCHGFNAnimator;

 private:
  void Awake() override;
  // Answers the variant that it drew, from 0.
  int React(const char* triggerPrefix, const std::array<const char*, 3>& voices);

  engine::Ref<AIWritingParticleManager> _particleManager;
  engine::Ref<AIWritingSoundManager> _soundManager;
};

// Sits on the character and hears its animations.
class AIWritingAnimationEventListener final : public engine::Component {
 public:
  void GFNDownAnimationDone() { OnGFNDownDone(); }
  void OnGFNDownDone() { GFNDownDone.Invoke(); }
  void StartWritingTalkingNow();

  engine::Ref<AIWritingSoundManager> _soundManager;
  // The character has finished speaking or reacting, so the activity may go on.
  engine::Event<> GFNDownDone;
};

}  // namespace TheTolvenzaCompany::AIWriting
