/*
 * Tells the player when its body, not its finger circle, enters an item, and works out which way
 * the item pushes.
 */
#include "games_first/maze/maze_item_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "games_first/maze/maze_player_ctrl.h"

namespace TheTolvenzaCompany::Game::Maze {

using namespace engine;

void MazeItemCtrl::Start() {
  // The place of a clam is named correct_pos, which matches no side, so dir keeps its default, up.
  // So does wrong_pos_up.
  const std::string side = Replace(Owner().Parent()->Name(), "wrong_pos_", "");
  if (side == "down") dir = {0, -1};
  if (side == "right") dir = {1, 0};
  if (side == "left") dir = {-1, 0};
}

void MazeItemCtrl::OnTriggerEnter(Collider& other) {
  if (dynamic_cast<CircleCollider*>(&other)) return;
  if (const auto player = other.Owner().Get<MazePlayerCtrl>()) player->CheckCorrect(*this);
}

void MazeItemCtrl::Play(const char* state) const {
  if (const auto anim = Owner().Get<Animator>()) anim->Play(state);
}

}  // namespace TheTolvenzaCompany::Game::Maze
