/*
 * Lends out effects and reuses them, so a new object is made only when a pool has no idle one.
 * `Take` returns the effect already active; the caller places it and deactivates it when done, or
 * uses `StopGlow` for the glows.
 */
#pragma once

#include <vector>

#include "engine/objects/object.h"
#include "engine/objects/template.h"

namespace TheTolvenzaCompany::Game::ScenePuzzle {

// Pools of the three effects. Deactivating an effect gives it back.
class ScenePuzzleEffectMgr final : public engine::Component {
 public:
  using Effect = engine::Ref<engine::Object>;
  static inline engine::Ref<ScenePuzzleEffectMgr> Instance;

  Effect GetFxPuzzlePop() { return Take(_poolFxPuzzlePop, fxPuzzlePop); }
  Effect GetFxCardGlitter() { return Take(_poolFxCardGlitter, fxCardGlitter); }
  Effect GetFxCardGlow() { return Take(_poolFxCardGlow, fxCardGlow); }
  void StopGlow() const {
    for (const Effect& glow : _poolFxCardGlow) glow->SetActive(false);
  }

  engine::Template fxPuzzlePop, fxCardGlitter, fxCardGlow;

 private:
  void Awake() override { Instance = this; }
  void Start() override { _objectParent = engine::Find("GameObjects"); }

  Effect Take(std::vector<Effect>& pool, const engine::Template& recipe) const {
    const auto idle = std::ranges::find_if(pool, [](const Effect& effect) { return !effect->ActiveSelf(); });
    // `emplace_back` runs only if no idle effect was found. A hint on two cards takes two glows,
    // since the first is still active when the second is asked for.
    const Effect effect = idle != pool.end() ? *idle : pool.emplace_back(engine::Instantiate(recipe, _objectParent));
    effect->SetActive(true);
    return effect;
  }

  std::vector<Effect> _poolFxPuzzlePop, _poolFxCardGlitter, _poolFxCardGlow;
  engine::Ref<engine::Object> _objectParent;
};

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
