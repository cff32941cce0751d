#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "foundation/effects/particle_system_data.h"

namespace Kestrowind::InteractiveCore {

// Plays pooled copies of particle effects. It is made on first use and ends with the scene.
class ParticleSystemPlayer final : public engine::Component {
 public:
  using Data = std::shared_ptr<ParticleSystemData>;

  static ParticleSystemPlayer& current();

  ParticleSystemData& Play(const engine::ParticleSystem& original);
  Data PopFromPool(const engine::ParticleSystem& original);
  void PushToPool(const Data& data);

  // By the instance id of a copy's object; an unknown one is ignored.
  static void Stop(int id) { Apply(id, &ParticleSystemData::Stop); }
  static void Pause(int id) { Apply(id, &ParticleSystemData::Pause); }
  static void Resume(int id) { Apply(id, &ParticleSystemData::Resume); }
  static bool IsPlaying(int id);

  static void StopAll() { ApplyToAll(&ParticleSystemData::Stop); }
  static void PauseAll() { ApplyToAll(&ParticleSystemData::Pause); }
  static void ResumeAll() { ApplyToAll(&ParticleSystemData::Resume); }

  std::vector<Data> activeDataList;

 private:
  using Operation = void (ParticleSystemData::*)();

  static void Apply(int id, Operation operation);
  static void ApplyToAll(Operation operation);
  void OnDisable() override;

  static inline engine::Ref<ParticleSystemPlayer> instance;
  std::map<int, std::deque<Data>> particleSystemPoolDic;
};

}  // namespace Kestrowind::InteractiveCore
