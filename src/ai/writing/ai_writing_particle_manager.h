/*
 * Wraps six particle effects in one call apiece. The handles are public and filled from outside,
 * and the calls keep no state, so they can come in any order.
 */
#pragma once

#include "engine/drawing/particle_system.h"

namespace TheTolvenzaCompany::AIWriting {

// Each effect plays once; a missing one is left out.
class AIWritingParticleManager final : public engine::Component {
 public:
  using Effect = engine::Ref<engine::ParticleSystem>;

  void PlayTracingParticle() { Play(_tracingParticle); }
  void PlayCorrect01Particle() { Play(_correctParticle01); }
  void PlayCorrect02Particle() { Play(_correctParticle02); }
  void PlayCorrect03Particle() { Play(_correctParticle03); }
  void PlayCorrectFireworkParticle() { Play(_correctFireworkParticle); }
  void PlayWrongParticle() { Play(_wrongParticle1); }

  Effect _tracingParticle, _correctParticle01, _correctParticle02, _correctParticle03, _correctFireworkParticle,
      _wrongParticle1;

 private:
  static void Play(const Effect& effect) {
    // A handle that was never set tests false, so the call does nothing and the caller carries on.
    if (effect) effect->Play();
  }
};

}  // namespace TheTolvenzaCompany::AIWriting
