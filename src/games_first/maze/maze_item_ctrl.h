#pragma once

#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Game::Maze {

// Something that the character can run into.
class MazeItemCtrl final : public engine::Component {
 public:
  enum class ItemType { Correct, Turtle, Octopus, Goal };

  explicit MazeItemCtrl(ItemType type) : type(type) {}

  void DoHint() const { Play("ani_item_clam_correct_glow"); }
  void StopHint() const { Play("ani_item_clam_correct"); }

  const ItemType type;
  // Where it pushes the character, as told by the name of its place.
  engine::Vec2 dir{0, 1};

 private:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Play(const char* state) const;
};

}  // namespace TheTolvenzaCompany::Game::Maze
