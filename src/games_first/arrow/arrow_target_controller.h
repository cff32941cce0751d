#pragma once

#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Game::Arrow {

// Flies to the left with a letter or a word's picture, and can be shot once.
class Arrow_TargetController final : public engine::Component {
 public:
  enum class TargetType { NORMAL, LOW, HIGH };

  explicit Arrow_TargetController(TargetType type) : targetType(type) {}

  void SetTarget(int letter);
  void HitTarget();
  void DoHint() const { ShowGlow(true); }
  void StopHint() const { ShowGlow(false); }
  int TargetIdx() const { return targetIdx; }

 private:
  static constexpr float LEFT_POS_X = -2000;

  void Awake() override;
  void Update() override;
  void ShowGlow(bool shown) const;
  void SayWord() const;

  TargetType targetType;
  engine::Ref<engine::SpriteRenderer> targetAlphabetImage;
  int targetIdx = -1;
};

}  // namespace TheTolvenzaCompany::Game::Arrow
