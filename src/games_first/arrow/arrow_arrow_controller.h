#pragma once

#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Game::Arrow {

// An arrow that homes in on its target. Inactive, it is back in the pool.
class Arrow_ArrowController final : public engine::Component {
 public:
  void ShootArrow(engine::Ref<engine::Object> target);

 private:
  engine::Routine CorShootArrow(engine::Ref<engine::Object> target);

  engine::RoutineHandle moveCoroutine;
};

}  // namespace TheTolvenzaCompany::Game::Arrow
