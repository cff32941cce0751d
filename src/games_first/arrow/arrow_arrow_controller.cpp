/*
 * Starts an arrow's flight with its sound, restarts the game's hint wait, and steers after the
 * moving target frame by frame until it can report the hit.
 */
#include "games_first/arrow/arrow_arrow_controller.h"
#include "engine/core/time.h"
#include "games_first/arrow/arrow_target_controller.h"
#include "games_first/arrow/game_shoot_arrow.h"

namespace TheTolvenzaCompany::Game::Arrow {

using namespace engine;

void Arrow_ArrowController::ShootArrow(Ref<Object> target) {
  GameShootArrow::Instance->PlaySound_Shoot();
  RestartRoutine(moveCoroutine, CorShootArrow(std::move(target)));
  GameShootArrow::Instance->DoHint();
}

Routine Arrow_ArrowController::CorShootArrow(Ref<Object> target) {
  constexpr float kDuration = 0.5f, kHitTime = 0.4f;
  // A target destroyed in flight ends the loop early and is not hit.
  for (float elapsed = 0; target && elapsed < kHitTime;) {
    elapsed += Time::Delta();
    const Vec3 way = target->Position() - Owner().Position();
    if (way.Length() > 1) Owner().SetRotation(Degrees(std::atan2(way.y, way.x)));
    // The share of the gap grows with time: a fifth at 0.1 s, four fifths at 0.4 s.
    Owner().Translate(way * Clamp01(elapsed / kDuration));
    co_await NextFrame();
  }
  if (target) target->Get<Arrow_TargetController>()->HitTarget();
  Owner().SetActive(false);
}

}  // namespace TheTolvenzaCompany::Game::Arrow
