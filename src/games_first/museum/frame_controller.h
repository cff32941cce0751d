#pragma once

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"

namespace TheTolvenzaCompany::Game::Museum {

// One of the three framed pictures to choose from.
class FrameController final : public engine::Component {
 public:
  void SetFrame(engine::Sprite sprite, int index);
  void PlayAnim(const std::string& state) const;

  int frameIdx = 0;

 private:
  void Awake() override;

  engine::Ref<engine::Animator> _anim;
};

}  // namespace TheTolvenzaCompany::Game::Museum
