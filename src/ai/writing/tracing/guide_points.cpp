/*
 * Rebinds the animator beside it at once, then again after each wait, for as long as the routine
 * runs.
 */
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

}  // namespace TheTolvenzaCompany::AIWriting
