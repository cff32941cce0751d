/*
 * Lends a particle system to a place on the map for as long as its emitter runs, then takes it
 * back below this component's object and hides it.
 */
#include "lessons/map/effect_manager.h"

#include "engine/core/strings.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::English::UI {

void EffectManager::Play(const engine::Ref<engine::ParticleSystem>& particles, engine::Ref<engine::Object> place) {
  if (particles) StartRoutine(CorPlayEffect(particles, std::move(place)));
}

engine::Routine EffectManager::CorPlayEffect(engine::Ref<engine::ParticleSystem> particles,
                                             engine::Ref<engine::Object> place) {
  const engine::Ref effect = &particles->Owner();
  effect->SetActive(true);
  effect->SetPosition(place->Position());
  particles->Play();
  effect->SetParent(fxHolder);
  if (engine::Contains(effect->Name(), "trail")) effect->SetLocalScale({2, 2, 1});
  // Set after the change of parent, because a local scale is relative to fxHolder.
  co_await engine::Seconds(particles->emitter.duration);
  effect->SetParent(&Owner());
  effect->SetActive(false);
}

}  // namespace TheTolvenzaCompany::English::UI
