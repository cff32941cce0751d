/*
 * Turns the outcome of the writing into a reaction of the character: React draws one of three
 * variants and uses it for both the voice and the animation trigger. The callers add the
 * particles. The animation listener below plays the spoken prompt when the animation asks for it.
 */
#include "ai/writing/ai_writing_gfn_manager.h"

#include "ai/writing/ai_writing_parameter.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingGFNManager::Awake() {
  TakeFrom(Owner(), _particleManager, _soundManager);
  _aiWritingCHGFNAnimator->SetBool("IsAIWriting", false);
}

void AIWritingGFNManager::SetGFNAIWriting() {
  _aiWritingCHGFNAnimator->Rebind();
  SetGFNStandUP();
  _aiWritingCHGFNAnimator->SetBool("IsAIWriting", true);
}

void AIWritingGFNManager::SetAICorrectReaction() {
  const int variant =
      React("DoCorrect0", {AIWritingParameter::R_06, AIWritingParameter::R_08, AIWritingParameter::R_30});
  // The particle must match the variant drawn: R_08 is variant 1, so it goes with the trigger
  // "DoCorrect02" and the second particle.
  if (variant == 0) _particleManager->PlayCorrect01Particle();
  if (variant == 1) _particleManager->PlayCorrect02Particle();
  if (variant == 2) _particleManager->PlayCorrect03Particle();
  _particleManager->PlayCorrectFireworkParticle();
}

void AIWritingGFNManager::SetAIIncorrectReaction() {
  React("DoInCorrect0", {AIWritingParameter::R_22, AIWritingParameter::R_31, AIWritingParameter::R_19});
  // The same particle for all three variants, so the drawn one isn't needed.
  _particleManager->PlayWrongParticle();
}

void AIWritingGFNManager::SetAINothingReaction() {
  // Giving no answer also ends this writing; PrepareAIWritingGame clears the flag for the next.
  AIWritingParameter::isEndAIWriting = true;
  React("DoNothing0", {AIWritingParameter::R_26, AIWritingParameter::R_27, AIWritingParameter::R_28});
}

int AIWritingGFNManager::React(const char* triggerPrefix, const std::array<const char*, 3>& voices) {
  const int variant = engine::Random::Index(voices);
  _soundManager->PlaySound(voices[variant]);
  _aiWritingCHGFNAnimator->SetTrigger(engine::Str(triggerPrefix, variant + 1));
  return variant;
}

void AIWritingAnimationEventListener::StartWritingTalkingNow() { _soundManager->PlaySound(AIWritingParameter::AW_04); }

}  // namespace TheTolvenzaCompany::AIWriting
