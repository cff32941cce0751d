#pragma once

#include "activities/quiz/quiz_data.h"

namespace GFNE::Game::Quiz {

// In one phase, side object k goes from the slot `targetIndexes[k]` to `nextTargetIndexes[k]`.
struct QuizSideBackgroundOrderIndex final {
  std::vector<int> targetIndexes;
  std::vector<int> nextTargetIndexes;
};

// The side objects of one phase, from back to front.
struct QuizSideBackgroundSortingOrder final {
  std::vector<int> sortingOrderIndex;
};

struct QuizBackgroundMoveSetting final : engine::DataAsset {
  explicit QuizBackgroundMoveSetting(const engine::Json& json)
      : SideObjectMoveSpeed(json["SideObjectMoveSpeed"].Float()),
        FloorObjectMoveSpeed(json["FloorObjectMoveSpeed"].Float()),
        QuizObjectMoveSpeed(json["QuizObjectMoveSpeed"].Float()),
        GoalObjectMoveSpeed(json["GoalObjectMoveSpeed"].Float()) {
    for (const engine::Json& phase : json["phases"].Items()) {
      SideBackgroundMoveOrder.push_back({ReadIndexes(phase["from"]), ReadIndexes(phase["to"])});
      SideBackgroundSortingOrder.push_back({ReadIndexes(phase["order"])});
    }
  }

  // Each step covers a tenth of the speed, as a share of the way.
  float SideObjectMoveSpeed, FloorObjectMoveSpeed, QuizObjectMoveSpeed, GoalObjectMoveSpeed;
  std::vector<QuizSideBackgroundOrderIndex> SideBackgroundMoveOrder;
  std::vector<QuizSideBackgroundSortingOrder> SideBackgroundSortingOrder;
};

}  // namespace GFNE::Game::Quiz
