/*
 * Turns touches into boarding and getting off. A waiting passenger is grabbed, follows the finger
 * and is dropped on the bus or back into the queue; a rider gets off at the first touch. In both
 * directions one copy of the character is hidden and the other is shown, matched by chIndex, while
 * the bus and the queue find the places.
 */
#include "games_second/counting_bus/counting_passenger_controller.h"

#include "engine/drawing/camera.h"
#include "engine/physics/collider.h"
#include "foundation/utils/utils.h"
#include "games_second/counting_bus/counting_bus_controller.h"
#include "games_second/counting_bus/counting_outside_group_controller.h"
#include "games_second/counting_bus/game_counting.h"

using namespace engine;
using TheTolvenzaCompany::English::Utils::Utils;

void Counting_PassengerController::Start() {
  chStartLocalPos = Owner().LocalPosition();
  Owner()
      .Get<Kestrowind::Dev::TouchReciever>()
      ->SetOnTouchBegin(this, &Counting_PassengerController::Grab)
      .SetOnTouchDrag(this, &Counting_PassengerController::Follow)
      .SetOnTouchEnd(this, [this] { Drop(); });
}

void Counting_PassengerController::OnEnable() {
  // Contact from an earlier activation must not count as standing on the bus.
  isOnBus = false;
  if (passengerType == PassengerType::inside) return;
  Owner().SetLocalPosition(chStartLocalPos);
  PlayAnim("_idle");
}

void Counting_PassengerController::PlayAnim(const std::string& suffix) const {
  // The clip name starts with the character's own name, so "mom" with "_jump" plays "mom_jump" on
  // the body, which is child 0.
  Owner().Child(0)->Get<Animator>()->Play(Owner().Name() + suffix);
}

void Counting_PassengerController::NoteContact(const Collider& other, bool touching) {
  // "Target" is the tag of the bus; contacts of riders and with other colliders are ignored.
  if (passengerType == PassengerType::outside && other.Owner().tag == "Target") isOnBus = touching;
}

void Counting_PassengerController::Grab(const Touch& touch) {
  const auto game = GameCounting::Instance;
  // The _held test keeps a second finger from grabbing a passenger who is already being dragged.
  if (!game->canTouch || _held) return;
  if (passengerType == PassengerType::inside) return GetOff();
  _held = true;
  game->StopTipForInduce();
  // Moves the passenger from the slot to the slot's parent, which frees the slot, since a slot
  // with a child counts as taken.
  Owner().SetParent(Owner().Parent()->Parent(), false);
  Follow(touch);
  PlayAnim("_drag");
  Utils::Instance()->TouchScaleMotion(&Owner(), true, 0.05f);
}

void Counting_PassengerController::Follow(const Touch& touch) {
  if (!_held || !GameCounting::Instance->canTouch) return;
  GameCounting::Instance->outsideGroup->ShowTutorial(false);
  const Vec3 finger = Camera::Main()->ScreenToWorldPoint(touch.position);
  Owner().SetPosition({finger.x, finger.y, 0});
}

void Counting_PassengerController::Drop() {
  // A touch that ends without a grab, such as the tap on a rider, does nothing here.
  if (!std::exchange(_held, false)) return;
  const auto game = GameCounting::Instance;
  Utils::Instance()->TouchScaleMotion(&Owner(), false, 0.05f);
  if (game->canTouch) game->ShowTipForInduce();
  // Another finger may have won the stage meanwhile; then the passenger goes back to the queue.
  if (isOnBus && game->canTouch) {
    // Must come before the position is reset, because AssignSit picks the seat nearest to where
    // the passenger was dropped.
    game->bus->AssignSit(Owner(), chIndex);
    Owner().SetActive(false);
    Owner().SetLocalPosition(chStartLocalPos);
    // Closes the gap that Grab left in the queue.
    game->outsideGroup->UpdatePosition(true);
  } else {
    Owner().SetLocalPosition(chStartLocalPos);
    game->outsideGroup->AssignPosition(chIndex, PassengerType::outside);
    PlayAnim("_idle");
  }
}

void Counting_PassengerController::GetOff() {
  const auto game = GameCounting::Instance;
  game->bus->ShowTipMarker(false);
  game->ShowTipForInduce();
  Owner().SetActive(false);
  // Frees the seat in the same way as Grab frees a slot, so that the next passenger can take it.
  Owner().SetParent(Owner().Parent()->Parent(), false);
  Owner().SetLocalPosition(chStartLocalPos);
  // Shows the waiting copy of the same character at the front of the queue.
  game->outsideGroup->AssignPosition(chIndex, PassengerType::inside);
}
