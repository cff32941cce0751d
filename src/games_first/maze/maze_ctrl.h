#pragma once

#include <vector>

#include "engine/objects/template.h"

namespace TheTolvenzaCompany::Game::Maze {

class MazeItemCtrl;

// One maze: it puts the clams, the turtle and the octopus on places picked at random.
class MazeCtrl final : public engine::Component {
 public:
  static constexpr size_t CorrectNum = 4;

  void SetItems();
  // Makes the clams that are left glow, and stops that.
  void DoHint() const;
  void StopHint() const;
  // The friend comes out at the goal.
  void RebindAnim() const;

  engine::Template correctPrefab, turtlePrefab, octopusPrefab;
  std::vector<engine::Ref<engine::Object>> correctPos, wrongPos;
  engine::Ref<engine::Object> quillemObj, goalObj;

 private:
  void Awake() override;

  std::vector<engine::Ref<MazeItemCtrl>> _correctItems;
};

}  // namespace TheTolvenzaCompany::Game::Maze
