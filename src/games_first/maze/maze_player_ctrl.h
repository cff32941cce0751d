#pragma once

#include "engine/animation/animator.h"

namespace TheTolvenzaCompany::Game::Maze {

class MazeItemCtrl;

// The character, which swims after the finger that holds it. The walls of the maze hold it back.
class MazePlayerCtrl final : public engine::Component {
 public:
  void CheckCorrect(MazeItemCtrl& item);
  void MoveToEnd(float y);
  void PlaySecondIntroAnim() const { _anim->Play("ch_gfn_opening_02"); }

 private:
  static constexpr float MoveSpeed = 10;
  static constexpr float BackDis = 100;
  static constexpr float BackAnimTime = 0.2f;

  void Awake() override { _anim = Owner().Get<engine::Animator>(); }
  void Start() override { StartRoutine(CorStart()); }
  void FixedUpdate() override;
  engine::Routine CorStart();
  engine::Routine CorMoveTo(engine::Vec3 target, float seconds);
  void Grab();
  void LetGo();
  void SetHeld(bool held);

  engine::Ref<engine::Animator> _anim;
  bool _canMove = false;
};

}  // namespace TheTolvenzaCompany::Game::Maze
