/*
 * Passes a touch on a frame to the game while the game allows touches, and restarts the frame's
 * animations on request.
 */
#include "games_first/museum/frame_controller.h"

#include "foundation/touch/touch_reciever.h"
#include "games_first/museum/game_museum.h"

namespace TheTolvenzaCompany::Game::Museum {

using namespace engine;

void FrameController::Awake() {
  _anim = Owner().Get<Animator>();
  Owner().Get<Kestrowind::Dev::TouchReciever>()->SetOnTouchBegin(this, [this](const Touch&) {
    if (GameMuseum::Instance->canTouch) GameMuseum::Instance->CheckCorrect(this);
  });
}

void FrameController::SetFrame(Sprite sprite, int index) {
  if (const auto renderer = Owner().Get<SpriteRenderer>()) renderer->SetSprite(std::move(sprite));
  frameIdx = index;
}

void FrameController::PlayAnim(const std::string& state) const {
  if (!_anim) return;
  // Resets the animator first, so that a state asked for twice in a row plays from its beginning
  // again.
  _anim->Rebind();
  _anim->Play(state);
}

}  // namespace TheTolvenzaCompany::Game::Museum
