/*
 * Runs the seats of the bus. Riders are never created or destroyed here: boarding moves the
 * character's ready-made rider to a seat and activates it, and the count is simply the number of
 * active riders. LateUpdate compares that count with the sign, so boarding and getting off need
 * not report the change themselves.
 */
#include "games_second/counting_bus/counting_bus_controller.h"

#include "engine/core/strings.h"
#include "games_second/counting_bus/counting_passenger_controller.h"
#include "games_second/counting_bus/game_counting.h"

using namespace engine;

int Counting_BusController::GetCount() const {
  return static_cast<int>(
      std::ranges::count_if(insidePassengers, [](const auto& rider) { return rider->ActiveSelf(); }));
}

void Counting_BusController::LateUpdate() {
  const int count = GetCount();
  // Stores the new count and rewrites the text only on a change. The start value of -1 makes the
  // first frame write even a 0.
  if (std::exchange(passengerCount, count) != count) countText->SetText(std::to_string(count));
  const auto game = GameCounting::Instance;
  // Tested every frame and not just on a change, so a match that arises while touch is off counts
  // once touch is back.
  if (!game->isGameEnd && game->canTouch && count == game->quizNumber) game->NextStep();
}

void Counting_BusController::AssignSit(const Object& dropped, int character) {
  const Ref<Object> rider = insidePassengers.at(character);
  // Needs a free seat, as at() throws on -1. BuildBus makes as many seats as riders, and a rider
  // who gets off leaves his seat.
  rider->SetParent(passengerPos.at(GetClosePositionIndex(dropped.Position().Xy())), false);
  rider->SetActive(true);
  rider->Get<Counting_PassengerController>()->PlayAnim("_jump");
  GameCounting::Instance->SayCount();
}

int Counting_BusController::GetClosePositionIndex(Vec2 point) const {
  int nearest = -1;
  float least = 1000;
  for (int seat = 0; seat < std::ssize(passengerPos); ++seat) {
    const float distance = Distance(passengerPos[seat]->Position().Xy(), point);
    // An equally near seat does not replace an earlier one: distances 3, 2 and 2 give seat 1.
    // Seats 1000 units away or more are not considered.
    if (passengerPos[seat]->ChildCount() > 0 || distance >= least) continue;
    least = distance;
    nearest = seat;
  }
  return nearest;
}

void Counting_BusController::PlayAnim(const std::string& suffix) const {
  // Clips are named after the template, so the suffix of an instantiated copy has to go:
  // "counting_bus/bus(Clone)" with "_run" plays "counting_bus/bus_run".
  Owner().Get<Animator>()->Play(Replace(Owner().Name(), "(Clone)", "") + suffix);
}

Routine Counting_BusController::CorMoveBus(Action arrived) {
  co_await GameCounting::Glide(&Owner(), Owner().Position().x + GameCounting::Instance->moveDistance, 1);
  arrived();
}

void Counting_BusController::ShowTipMarker(bool show) const {
  // Child 1 is the tip because BuildBus adds it right after the body.
  const Ref<Object> marker = Owner().Child(1);
  marker->SetActive(show);
  const auto first = std::ranges::find_if(insidePassengers, [](const auto& rider) { return rider->ActiveSelf(); });
  if (!show || first == insidePassengers.end()) return;
  // Wimbreck's node lies below his picture, so the marker is raised for him.
  marker->SetPosition((*first)->Position() + Vec3{0, Contains((*first)->Name(), "wimbreck") ? 1.5f : 0, 0});
}
