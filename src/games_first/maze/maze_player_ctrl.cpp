/*
 * Moves the character after the finger and settles what happens when it runs into an item. A touch
 * sets _canMove through SetHeld, FixedUpdate then steps towards the pointer, and a release or a
 * hit clears it. CheckCorrect also sets touchBan, which is not lifted here.
 */
#include "games_first/maze/maze_player_ctrl.h"

#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "foundation/touch/touch_reciever.h"
#include "foundation/utils/utils.h"
#include "games_first/maze/game_maze.h"

namespace TheTolvenzaCompany::Game::Maze {

using namespace engine;

Routine MazePlayerCtrl::CorStart() {
  co_await NextFrame();
  Owner()
      .Get<Kestrowind::Dev::TouchReciever>()
      ->SetOnTouchBegin(this, &MazePlayerCtrl::Grab)
      .SetOnTouchEnd(this, &MazePlayerCtrl::LetGo);
  if (_anim) {
    GameMaze::Instance->PlayVoice(GameMaze::GreetingVoice);
    co_await Seconds(_anim->StateLength());
  }
  co_await Seconds(0.3);
  GameMaze::Instance->ShowPopup();
}

void MazePlayerCtrl::Grab() {
  if (GameMaze::Instance->touchBan) return;
  GameMaze::Instance->StopHint();
  SetHeld(true);
}

void MazePlayerCtrl::LetGo() {
  // A bump has let go already, and a touch that began while barred never took hold.
  if (!_canMove) return;
  GameMaze::Instance->DoHint();
  SetHeld(false);
}

void MazePlayerCtrl::SetHeld(bool held) {
  // Scales on a real change of state, so a hit that follows a release does not shrink the
  // character twice.
  if (std::exchange(_canMove, held) != held) English::Utils::Utils::Instance()->TouchScaleMotion(&Owner(), held, 0.05f);
}

void MazePlayerCtrl::FixedUpdate() {
  if (!_canMove) return;
  const Vec2 offset = (Camera::Main()->ScreenToWorldPoint(Input::MousePosition()) - Owner().Position()).Xy();
  // A step of 0.02 s moves it 0.02 * 10 = 0.2 units, and a long one is capped at 1. Within 0.1 of
  // the pointer it rests, which also avoids normalising a zero offset.
  if (offset.Length() > 0.1f) Owner().Translate(offset.Normalized() * Clamp01(Time::Delta() * MoveSpeed));
}

void MazePlayerCtrl::CheckCorrect(MazeItemCtrl& item) {
  GameMaze& game = *GameMaze::Instance;
  game.touchBan = true;
  // Let go before the switch, or FixedUpdate would pull against the push back.
  SetHeld(false);
  switch (item.type) {
    case MazeItemCtrl::ItemType::Correct:
      item.Owner().SetActive(false);
      game.Correct(item.Owner().Position());
      break;
    case MazeItemCtrl::ItemType::Turtle:
    case MazeItemCtrl::ItemType::Octopus:
      StartRoutine(CorMoveTo(Owner().LocalPosition() + item.dir * BackDis, BackAnimTime));
      game.PlayWrongAnim(item.type);
      break;
    case MazeItemCtrl::ItemType::Goal:
      _anim->Play("ch_gfn_goal_happy");
      game.isGameEnd = true;
      break;
  }
}

void MazePlayerCtrl::MoveToEnd(float y) { StartRoutine(CorMoveTo({Owner().LocalPosition().x - 150, y}, 0.4f)); }

Routine MazePlayerCtrl::CorMoveTo(Vec3 target, float seconds) {
  // The start is taken when the move is asked for, and t blends from there to the target.
  return Over(seconds, [this, start = Owner().LocalPosition(), target](float t) {
    Owner().SetLocalPosition(Lerp(start, target, t));
  });
}

}  // namespace TheTolvenzaCompany::Game::Maze
