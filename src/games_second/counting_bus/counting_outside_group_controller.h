#pragma once

#include <vector>

#include "games_second/counting_bus/counting_passenger_controller.h"

// The queue at the stop. Its passengers always stand in the lowest slots.
class Counting_OutsideGroupController final : public engine::Component {
 public:
  // A passenger who is put back takes the first free slot; one who got off goes to the front.
  void AssignPosition(int character, Counting_PassengerController::PassengerType from);
  // Closes the gap that a passenger left, or else makes room at the front.
  void UpdatePosition(bool isOutside);
  // -1 when no slot is free.
  int GetEmptyPositionIndex() const;
  void PassengerJump() { StartRoutine(CorPassengerJump()); }
  void PassengerEnding() const;
  void ShowTutorial(bool show) const { tutorial->SetActive(show); }
  void HidePassenger() const;

  // By character index.
  std::vector<engine::Ref<Counting_PassengerController>> outsidePassengers;
  // A slot is free when it has no child.
  std::vector<engine::Ref<engine::Object>> passengerPos;
  engine::Ref<engine::Object> tutorial;

 private:
  void Stand(engine::Object& passenger, int slot) const;
  void MoveAlong(int from, int to) const;
  engine::Routine CorPassengerJump();
};
