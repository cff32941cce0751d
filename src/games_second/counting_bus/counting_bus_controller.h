#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/objects/object.h"
#include "engine/widgets/text.h"

// The bus with its seats. It counts its riders every frame and tells the game when they match the sign.
class Counting_BusController final : public engine::Component {
 public:
  int GetCount() const;
  // Seats the character's rider on the free seat nearest to the dropped passenger.
  void AssignSit(const engine::Object& dropped, int character);
  // -1 when no seat is free.
  int GetClosePositionIndex(engine::Vec2 point) const;
  void PlayAnim(const std::string& suffix) const;
  void MoveBus(engine::Action arrived) { StartRoutine(CorMoveBus(std::move(arrived))); }
  // Points at the first rider.
  void ShowTipMarker(bool show) const;

  // By character index.
  std::vector<engine::Ref<engine::Object>> insidePassengers;
  // A seat is free when it has no child.
  std::vector<engine::Ref<engine::Object>> passengerPos;
  engine::Ref<engine::Text> countText;

 private:
  void LateUpdate() override;
  engine::Routine CorMoveBus(engine::Action arrived);

  int passengerCount = -1;
};
