/*
 * Carries one pooled copy of an effect from its start to its return. The player activates a copy,
 * which enters it in activeDataList, and Play starts a routine that raises updateEvent each frame
 * until the particles end. That natural end and Stop both go through EndWith, which hands the copy
 * back to be deactivated. Pause keeps the copy in the list with its listeners, so that it can
 * still be found by id and resumed.
 */
#include "foundation/effects/particle_system_data.h"

#include "engine/drawing/camera.h"
#include "engine/routines/wait.h"
#include "foundation/effects/particle_system_player.h"

namespace Kestrowind::InteractiveCore {

std::shared_ptr<ParticleSystemData> ParticleSystemData::GetData(int id) {
  for (const auto& data : ParticleSystemPlayer::current().activeDataList) {
    if (data->gameObject && data->gameObject->InstanceId() == id) return data;
  }
  return nullptr;
}

ParticleSystemData& ParticleSystemData::SetActive(bool active) {
  if (gameObject) {
    gameObject->SetActive(active);
    particleSystem->Rewind();
  }
  auto& running = ParticleSystemPlayer::current().activeDataList;
  const auto self = shared_from_this();
  // Removed before it is added, so that a copy activated twice is listed once and StopAll meets it
  // once.
  std::erase(running, self);
  if (active) {
    running.push_back(self);
  } else {
    ClearEvents();
  }
  return *this;
}

ParticleSystemData& ParticleSystemData::Play() {
  particleSystem->Play();
  ParticleSystemPlayer::current().RestartRoutine(onPlay, CorPlay());
  return *this;
}

engine::Routine ParticleSystemData::CorPlay() {
  // Keeps this copy alive while the routine is suspended between frames.
  const auto self = shared_from_this();
  while (isPlaying()) {
    updateEvent.Invoke(*this);
    co_await engine::NextFrame();
  }
  EndWith(completedEvent);
}

void ParticleSystemData::Stop() {
  onPlay.Stop();
  EndWith(stoppedEvent);
}

// Going back to the pool clears the listeners, so they are told first.
void ParticleSystemData::EndWith(const QuarnEventParticleSystemData& event) {
  event.Invoke(*this);
  ParticleSystemPlayer::current().PushToPool(shared_from_this());
}

void ParticleSystemData::Pause() {
  // Ended first, or the loop in CorPlay could run out during the pause, raise completedEvent and
  // give the copy back.
  onPlay.Stop();
  particleSystem->Pause();
  pausedEvent.Invoke(*this);
}

void ParticleSystemData::Resume() {
  // Without this, ResumeAll would restart copies that are not paused and raise resumedEvent for
  // them.
  if (!particleSystem->IsPaused()) return;
  Play();
  resumedEvent.Invoke(*this);
}

ParticleSystemData& ParticleSystemData::SetWorldPosition(engine::Vec3 position) {
  gameObject->SetPosition(position);
  return *this;
}

ParticleSystemData& ParticleSystemData::SetScreenPosition(engine::Vec2 position) {
  return SetWorldPosition(engine::Camera::Main()->ScreenToWorldPoint(position));
}

ParticleSystemData& ParticleSystemData::SetViewportPosition(engine::Vec2 position) {
  return SetWorldPosition(engine::Camera::Main()->ViewportToWorldPoint(position));
}

ParticleSystemData& ParticleSystemData::SetRotation(float degrees) {
  gameObject->SetRotation(degrees);
  return *this;
}

ParticleSystemData& ParticleSystemData::SetTransform(const engine::Object& model) {
  // The local scale counts from the parent, so the new parent is set first.
  gameObject->SetParent(model.Parent());
  gameObject->SetLocalScale(model.LocalScale());
  return SetWorldPosition(model.Position()).SetRotation(model.Rotation());
}

ParticleSystemData& ParticleSystemData::Listen(QuarnEventParticleSystemData& event, Listener listener) {
  event.AddListener(std::move(listener));
  return *this;
}

void ParticleSystemData::ClearEvents() {
  for (auto* event : {&resumedEvent, &pausedEvent, &updateEvent, &stoppedEvent, &completedEvent})
    event->RemoveAllListeners();
}

}  // namespace Kestrowind::InteractiveCore
