/*
 * Lets the child drag a rider onto a basket. Triggers keep a list of the baskets that the rider
 * touches, and letting go either sends the nearest one to the game for checking or puts the rider
 * back. Touch is off after Start, so ActiveTouch has to open each rider first.
 */
#include "games_first/ferris_wheel/ferris_wheel_ch_ctrl.h"
#include "engine/physics/collider.h"
#include "foundation/utils/utils.h"
#include "games_first/ferris_wheel/ferris_wheel_sound_names.h"
#include "games_first/ferris_wheel/game_ferris_wheel.h"

namespace TheTolvenzaCompany::Game::FerrisWheel {

using namespace engine;

void FerrisWheelChCtrl::Start() {
  // Taken before any drag can move the rider.
  _returnBackPos = Owner().Position();
  _shadowObj = Owner().Child(1);
  _touchReciever = Owner().Get<Kestrowind::Dev::TouchReciever>();
  _touchReciever->isActive = false;
  _touchReciever->SetOnTouchBegin(this, [this] { PickUp(); })
      .SetOnTouchDrag(
          this,
          [this](const Touch& touch) { Owner().SetPosition(Camera::Main()->ScreenToWorldPoint(touch.position).Xy()); })
      .SetOnTouchEnd(this, [this] { LetGo(); });
}

void FerrisWheelChCtrl::OnTriggerEnter(Collider& other) { _lstBasketTrans.emplace_back(&other.Owner()); }

void FerrisWheelChCtrl::OnTriggerExit(Collider& other) { std::erase(_lstBasketTrans, Ref<Object>(&other.Owner())); }

void FerrisWheelChCtrl::ActiveTouch(bool active) {
  _touchReciever->isActive = active;
  if (!active) return;
  _shadowObj->SetActive(true);
  // Each new turn starts with no baskets, so one touched during an earlier drag cannot count.
  _lstBasketTrans.clear();
}

void FerrisWheelChCtrl::PickUp() {
  const auto game = GameFerrisWheel::Instance;
  _shadowObj->SetActive(false);
  game->ActiveTextBubble(false);
  game->DoHint();
  // When the button is already up again, the rider is neither grown nor given a sound.
  if (Input::GetMouseButtonUp(0)) return;
  game->PlayEffect(FerrisWheelSoundNames::Touch);
  English::Utils::Utils::Instance()->TouchScaleMotion(&Owner(), true, 0.05f);
}

void FerrisWheelChCtrl::LetGo() {
  // A tap too quick to have grown the rider must not shrink it.
  if (Owner().LocalScale().x > 1) English::Utils::Utils::Instance()->TouchScaleMotion(&Owner(), false, 0.05f);
  // Dropped beside the baskets, the rider can be picked up again at once, and the bubble returns.
  if (_lstBasketTrans.empty()) {
    ResetPos();
    ActiveTouch(true);
    GameFerrisWheel::Instance->ActiveTextBubble(true);
  } else {
    _shadowObj->SetActive(true);
    GameFerrisWheel::Instance->CheckCorrect(CheckDistance());
  }
}

// Needs at least one basket, which LetGo makes sure of. Depth is ignored: offsets of (3, 4) and
// (0, 2) measure 5 and 2, so the second basket wins, and in a tie the one touched first does.
Ref<Object> FerrisWheelChCtrl::CheckDistance() const {
  return std::ranges::min(_lstBasketTrans, {}, [this](const auto& basket) {
    return (basket->Position() - Owner().Position()).Xy().Length();
  });
}

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
