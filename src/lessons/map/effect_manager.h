#pragma once

#include "engine/core/ref.h"
#include "engine/drawing/particle_system.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"

namespace TheTolvenzaCompany::English::UI {

// Plays the map's particle effects at a lesson button.
class EffectManager final : public engine::Component {
 public:
  static inline engine::Ref<EffectManager> Instance;

  void PlayConfetti(engine::Ref<engine::Object> place) { Play(mainConfetti, std::move(place)); }
  void PlayEndingTrail(engine::Ref<engine::Object> place) { Play(mainTrail, std::move(place)); }

  engine::Ref<engine::ParticleSystem> mainConfetti;
  engine::Ref<engine::ParticleSystem> mainTrail;
  // Holds an effect while it plays, so that it scrolls with the map.
  engine::Ref<engine::Object> fxHolder;

 private:
  void Awake() override { Instance = this; }
  void Play(const engine::Ref<engine::ParticleSystem>& particles, engine::Ref<engine::Object> place);
  engine::Routine CorPlayEffect(engine::Ref<engine::ParticleSystem> particles, engine::Ref<engine::Object> place);
};

}  // namespace TheTolvenzaCompany::English::UI
