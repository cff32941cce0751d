#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "engine/widgets/text.h"

// The reward of an ending screen: a star flies onto the coin counter, which then counts the coin just won.
class EndingMotion final : public engine::Component {
 public:
  void StarMotion();
  void PlaySound(const std::string& name);

  engine::Ref<engine::Text> coinText;
  // Its first child is an effect that shows during the flight.
  engine::Ref<engine::Object> starRect;
  engine::Ref<engine::Object> targetRect;
  // Both run over the flight's time, from 0 to 1: the share of the way, and each frame's upward drift.
  engine::Curve timeCurve;
  engine::Curve yCurve;

 private:
  static constexpr float Duration = 0.5f;

  void Start() override;
  engine::Routine CorStarMotion();

  engine::Ref<engine::SpriteRenderer> _starSr;
  engine::Vec2 _targetPos;
};

class EndingSoundCtrl final : public engine::Component {};
