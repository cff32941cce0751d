/*
 * Keeps the queue at the stop in order. Which slot a passenger holds is stored nowhere but in the
 * parent relation, so moving someone means giving them a new parent slot.
 */
#include "games_second/counting_bus/counting_outside_group_controller.h"

#include "games_second/counting_bus/game_counting.h"

using namespace engine;

void Counting_OutsideGroupController::AssignPosition(int character, Counting_PassengerController::PassengerType from) {
  const bool gotOff = from == Counting_PassengerController::PassengerType::inside;
  // Everyone moves back one slot first, so that slot 0 is empty for the passenger who got off.
  if (gotOff) UpdatePosition(false);
  const int slot = gotOff ? 0 : GetEmptyPositionIndex();
  if (slot < 0) return;
  Object& passenger = outsidePassengers.at(character)->Owner();
  Stand(passenger, slot);
  passenger.SetActive(true);
  if (gotOff) GameCounting::Instance->SayCount();
}

void Counting_OutsideGroupController::Stand(Object& passenger, int slot) const {
  passenger.SetParent(passengerPos.at(slot), false);
  // Centres the passenger on the slot but keeps the height that the passenger already had.
  passenger.SetLocalPosition({0, passenger.LocalPosition().y, 0});
}

void Counting_OutsideGroupController::MoveAlong(int from, int to) const {
  if (passengerPos[from]->ChildCount() > 0) Stand(*passengerPos[from]->Child(0), to);
}

void Counting_OutsideGroupController::UpdatePosition(bool isOutside) {
  const int last = static_cast<int>(passengerPos.size()) - 1;
  if (!isOutside) {
    // Runs from the back so that each passenger steps into a slot that was just vacated: A, B, C
    // in slots 0 to 2 move to 1 to 3, C first.
    for (int slot = last; slot > 0; --slot) MoveAlong(slot - 1, slot);
  } else if (const int gap = GetEmptyPositionIndex(); gap >= 0) {
    // Runs from the gap to the back, each passenger filling the slot before: A, gap, C, D becomes
    // A, C, D, gap.
    for (int slot = gap; slot < last; ++slot) MoveAlong(slot + 1, slot);
  }
}

int Counting_OutsideGroupController::GetEmptyPositionIndex() const {
  const auto free = std::ranges::find_if(passengerPos, [](const auto& slot) { return slot->ChildCount() == 0; });
  return free == passengerPos.end() ? -1 : static_cast<int>(free - passengerPos.begin());
}

Routine Counting_OutsideGroupController::CorPassengerJump() {
  for (const auto& passenger : outsidePassengers) {
    passenger->PlayAnim("_jump");
    // The pause makes the jumps run as a wave, in character order and not in queue order.
    co_await Seconds(0.2);
  }
}

void Counting_OutsideGroupController::PassengerEnding() const {
  for (const auto& passenger : outsidePassengers) passenger->PlayAnim("_ending");
}

void Counting_OutsideGroupController::HidePassenger() const {
  for (const auto& passenger : outsidePassengers) {
    passenger->Owner().SetActive(false);
    // Hiding is not enough, since a slot with an inactive child still counts as taken. Child 0 is
    // the "parked" node, which BuildQueue adds first.
    passenger->Owner().SetParent(Owner().Child(0), false);
  }
}
