/*
 * Keeps one queue of idle copies for each original effect and a list of the copies in use. Playing
 * takes a copy from the front of the queue, or makes one if none is idle, and a finished copy
 * joins the back. The static calls look a copy up by id in the list and run one of its methods.
 */
#include "foundation/effects/particle_system_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/objects/template.h"

namespace Kestrowind::InteractiveCore {

ParticleSystemPlayer& ParticleSystemPlayer::current() {
  if (!instance) instance = engine::Object::Create("Particle System Player")->Add<ParticleSystemPlayer>();
  return *instance;
}

ParticleSystemData& ParticleSystemPlayer::Play(const engine::ParticleSystem& original) {
  // The reference outlives the temporary pointer because activeDataList shares the copy.
  return PopFromPool(original)->Play();
}

ParticleSystemPlayer::Data ParticleSystemPlayer::PopFromPool(const engine::ParticleSystem& original) {
  const int key = original.Owner().InstanceId();
  if (!particleSystemPoolDic.contains(key)) engine::Log::Debug("Creat pool");
  auto& pool = particleSystemPoolDic[key];
  // A copy that was moved under another object goes when that does.
  std::erase_if(pool, [](const Data& idle) { return !idle->gameObject; });
  if (pool.empty()) {
    const auto copy = engine::Instantiate(engine::Ref(&original.Owner()), &Owner());
    // The copy hangs under the player, so it gets the original's world scale, measured along x: a
    // parent scaled 2 and an original scaled 1.5 give 3.
    copy->SetLocalScale(original.Owner().LocalToWorld().x.Length());
    pool.push_back(std::make_shared<ParticleSystemData>(copy->Get<engine::ParticleSystem>(), key));
  }
  const Data data = pool.front();
  pool.pop_front();
  data->SetActive(true);
  return data;
}

void ParticleSystemPlayer::PushToPool(const Data& data) {
  const auto pool = particleSystemPoolDic.find(data->templateId);
  if (pool == particleSystemPoolDic.end()) return engine::Log::Error("파티클 키가 존재하지 않습니다.");
  data->SetActive(false);
  // Stopping an idle copy comes here again; queued twice, it could be lent to two callers at once.
  if (std::ranges::count(pool->second, data) == 0) pool->second.push_back(data);
}

bool ParticleSystemPlayer::IsPlaying(int id) {
  const Data data = ParticleSystemData::GetData(id);
  return data && data->isPlaying();
}

void ParticleSystemPlayer::Apply(int id, Operation operation) {
  if (const Data data = ParticleSystemData::GetData(id)) ((*data).*operation)();
}

void ParticleSystemPlayer::ApplyToAll(Operation operation) {
  // Loops over a copy of the list, since Stop removes entries from the real one.
  for (const auto running = current().activeDataList; const Data& data : running) ((*data).*operation)();
}

void ParticleSystemPlayer::OnDisable() {
  if (instance.Get() == this) instance = nullptr;
  StopAllRoutines();
}

}  // namespace Kestrowind::InteractiveCore
