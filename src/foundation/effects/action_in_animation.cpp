/*
 * Carries out the sounds and effects that an animation calls by index or name. ActiveFX finds the
 * place for an effect, and CorActiveFX creates it there and asks IsEffectRunning each frame until
 * it is over, then hides and destroys it. An ActionInAnimation adds itself on waking to the pool,
 * if there is one, and the pool's removals work on that list.
 */
#include "foundation/effects/action_in_animation.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/drawing/particle_system.h"
#include "engine/routines/wait.h"
#include "foundation/sound/kw_sound_manager.h"

namespace {

void PlayClipNamed(const std::vector<engine::AudioClip>& clips, const std::string& name) {
  const auto clip = std::ranges::find(clips, name, &engine::AudioClip::Name);
  // The first clip of that name plays; an unknown name is silent, unlike a bad index in
  // PlayAudioClip, which warns.
  if (clip != clips.end()) Kestrowind::Util::KWSoundManager::Instance()->PlaySound(*clip);
}

bool IsEffectRunning(const engine::Ref<engine::Object>& effect) {
  if (!effect || effect->ChildCount() == 0) return false;
  // Only the first child is looked at, and a particle system there decides before an animator.
  // With neither, the effect counts as over at once.
  if (const auto particles = effect->Child(0)->Get<engine::ParticleSystem>()) return particles->IsPlaying();
  const auto animator = effect->Child(0)->Get<engine::Animator>();
  return animator && animator->NormalizedTime() <= 0.95f;
}

}  // namespace

void ActionInAnimation::Awake() {
  if (const auto pool = engine::FindOfType<ActionInAnimationPool>()) pool->AddItem(this);
}

void ActionInAnimation::ActiveFX(int index) {
  if (m_lstFX.empty()) return;
  if (index < 0 || index >= std::ssize(m_lstFX)) return engine::Log::Warning("[Talking] fx list out of range");
  engine::Log::Debug("[Debug] call active fx");
  const auto place = engine::Find(engine::Str("fxObj_", index));
  // The position is read once: the effect does not follow the object.
  StartRoutine(CorActiveFX(m_lstFX[index], place ? place->Position() : engine::Vec3()));
}

engine::Routine ActionInAnimation::CorActiveFX(engine::Template effect, engine::Vec3 position) {
  const auto instance = engine::Instantiate(effect, position);
  instance->SetActive(true);
  while (IsEffectRunning(instance)) co_await engine::NextFrame();
  // The instance may have been destroyed during the wait, which also ends the loop.
  if (instance) instance->SetActive(false);
  engine::Destroy(instance, 0.5f);
}

void ActionInAnimation::PlayAudioClip(int index) {
  if (m_lstAudioClip.empty()) return;
  if (index < 0 || index >= std::ssize(m_lstAudioClip))
    return engine::Log::Warning("[Talking] ani audio list out of range");
  Kestrowind::Util::KWSoundManager::Instance()->PlaySound(m_lstAudioClip[index]);
}

void ActionInAnimation::PlayAudioClipName(const std::string& name) { PlayClipNamed(m_lstAudioClip, name); }

void ActionInAnimation::PlayLocAudioClipName(const std::string& name) { PlayClipNamed(m_lstLocAudioClip, name); }

void ActionInAnimation::DisableOtherObj(const std::string& name) {
  if (const auto other = engine::Find(name)) other->SetActive(false);
}

void ActionInAnimationPool::RemoveItem(engine::Ref<ActionInAnimation> item) {
  if (m_lstActionPool.empty()) return engine::Log::Warning("[ActionInAnimationPool] Empty pool list");
  const auto found = std::ranges::find(m_lstActionPool, item);
  if (found != m_lstActionPool.end()) m_lstActionPool.erase(found);
}

void ActionInAnimationPool::RemoveItem(int index) {
  if (index < 0 || index >= std::ssize(m_lstActionPool))
    return engine::Log::Warning("[ActionInAnimationPool] Out of range pool list");
  // Passed by value, so the erasure cannot disturb it; later items move down by one index.
  RemoveItem(m_lstActionPool[index]);
}
