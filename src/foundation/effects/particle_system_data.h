/*
 * Ties together an effect's particle system, its object and its events. The setters return the
 * copy itself, so the player's Play can be followed by a chain of position and listener calls.
 * SetActive, CorPlay and EndWith call shared_from_this, so a copy must be owned by a shared_ptr,
 * as the player makes it.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/drawing/particle_system.h"
#include "engine/objects/object.h"

namespace Kestrowind::InteractiveCore {

// One copy of an effect, lent out by the `ParticleSystemPlayer`. Its listeners last until it goes back.
class ParticleSystemData final : public std::enable_shared_from_this<ParticleSystemData> {
 public:
  using QuarnEventParticleSystemData = engine::Event<ParticleSystemData&>;
  using Listener = QuarnEventParticleSystemData::Handler;

  // The initialisers read the parameter, not the member of the same name. The player passes the
  // instance id of the original's object as templateId, the key of the pool to return to.
  ParticleSystemData(engine::Ref<engine::ParticleSystem> particleSystem, int templateId)
      : particleSystem(particleSystem), gameObject(&particleSystem->Owner()), templateId(templateId) {}

  // The running effect whose object has this instance id, or null.
  static std::shared_ptr<ParticleSystemData> GetData(int id);

  // Also false once the particle system is gone, which lets CorPlay end and hand back a copy whose
  // object was destroyed.
  bool isPlaying() const { return particleSystem && particleSystem->IsPlaying(); }
  ParticleSystemData& SetActive(bool active);
  ParticleSystemData& Play();
  void Stop();
  void Pause();
  void Resume();

  ParticleSystemData& SetWorldPosition(engine::Vec3 position);
  ParticleSystemData& SetScreenPosition(engine::Vec2 position);
  ParticleSystemData& SetViewportPosition(engine::Vec2 position);
  ParticleSystemData& SetRotation(float degrees);
  // Takes the object's place, beside it in the hierarchy.
  ParticleSystemData& SetTransform(const engine::Object& model);

  // A second call adds a listener and keeps the first. They have to be set again for each run.
  ParticleSystemData& SetOnStop(Listener listener) { return Listen(stoppedEvent, std::move(listener)); }
  ParticleSystemData& SetOnComplete(Listener listener) { return Listen(completedEvent, std::move(listener)); }
  ParticleSystemData& SetOnUpdate(Listener listener) { return Listen(updateEvent, std::move(listener)); }
  ParticleSystemData& SetOnPause(Listener listener) { return Listen(pausedEvent, std::move(listener)); }
  ParticleSystemData& SetOnResume(Listener listener) { return Listen(resumedEvent, std::move(listener)); }
  void ClearEvents();

  const engine::Ref<engine::ParticleSystem> particleSystem;
  const engine::Ref<engine::Object> gameObject;
  const int templateId;

 private:
  ParticleSystemData& Listen(QuarnEventParticleSystemData& event, Listener listener);
  engine::Routine CorPlay();
  void EndWith(const QuarnEventParticleSystemData& event);

  QuarnEventParticleSystemData resumedEvent, pausedEvent, updateEvent, stoppedEvent, completedEvent;
  // Held so that Stop and Pause can end CorPlay from outside.
  engine::RoutineHandle onPlay;
};

}  // namespace Kestrowind::InteractiveCore
