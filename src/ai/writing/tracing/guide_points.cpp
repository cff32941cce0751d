#include "ai/writing/tracing/guide_points.h"

#include "engine/animation/animator.h"
#include "engine/routines/wait.h"

namespace TheTolvenzaCompany::AIWriting {

engine::Routine TracingTargetAnimatorManager::AnimationLoopWithInterval(float seconds) {
  while (true) {
    Owner().Get<engine::Animator>()->Rebind();
    co_await engine::Seconds(seconds);
  }
}

void LoopTargetGate::Update() {
  const auto points = Owner().Parent()->Children();
  const auto left = std::ranges::count_if(points, [](const auto& point) { return point->ActiveSelf(); });
  Owner().Get<engine::Collider>()->SetEnabled(left * 2 <= std::ssize(points));
}

}  // namespace TheTolvenzaCompany::AIWriting
