/*
 * Lets a sticker be lifted, dragged and dropped, and decides whether the drop was right. Touch
 * events lead from `PickUp` through `Follow` to `LetGo`, while the trigger events record in
 * `_isCollision` whether the sticker is over the box. `LetGo` then starts either the fall into the
 * box or the flight home. `isTouched` bars a second lift until that has ended, and the game's
 * `CanMove` bars lifting altogether.
 */
#include "games_first/alphabet_box/alphabet_box_obj_ctrl.h"
#include "engine/core/strings.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"
#include "foundation/utils/utils.h"
#include "games_first/alphabet_box/alphabet_box_sound_names.h"
#include "games_first/alphabet_box/game_alphabet_box.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

using namespace engine;

void AlphabetBoxObjCtrl::Start() {
  _anim = Owner().Get<Animator>();
  // The place to which `CorWrong` returns the sticker, in local coordinates.
  _startPos = Owner().LocalPosition();
  SetTouchReciever();
}

void AlphabetBoxObjCtrl::SetTouchReciever() {
  Owner()
      .Get<Kestrowind::Dev::TouchReciever>()
      ->SetOnTouchBegin(this, [this] { PickUp(); })
      .SetOnTouchDrag(this, &AlphabetBoxObjCtrl::Follow)
      .SetOnTouchEnd(this, [this] { LetGo(); });
}

void AlphabetBoxObjCtrl::SetObj(Sprite sprite, int voiceIndex, bool isWrong) {
  Owner().Find("picture")->Get<SpriteRenderer>()->SetSprite(std::move(sprite));
  _voiceIndex = voiceIndex;
  _isWrongObj = isWrong;
}

void AlphabetBoxObjCtrl::OnTriggerEnter(Collider& other) {
  // Entering counts only for a sticker that has been lifted, while leaving clears the flag in any
  // case.
  if (isTouched && Contains(other.Owner().Name(), BoxColName)) _isCollision = true;
}

void AlphabetBoxObjCtrl::OnTriggerExit(Collider& other) {
  if (Contains(other.Owner().Name(), BoxColName)) _isCollision = false;
}

void AlphabetBoxObjCtrl::PickUp() {
  const auto game = GameAlphabetBox::Instance;
  if (!game->CanMove || isTouched || Input::GetMouseButtonUp(0)) return;
  // Set before `StopShake`, which puts the stickers back to idle but passes over those with
  // `isTouched`.
  isTouched = _isHeld = true;
  game->StopVoice();
  game->PlaySound(AlphabetBoxSoundNames::Item, false);
  game->StopHint();
  game->StopShake();
  // While it is on, the animator could write over the scale that the touch motion sets. `LetGo`
  // turns it on again before playing a state.
  _anim->SetEnabled(false);
  // Draws the held sticker above the others, which are at 0.
  Owner().sortingOrder = 10;
  English::Utils::Utils::Instance()->TouchScaleMotion(&Owner(), true, 0.05f);
}

void AlphabetBoxObjCtrl::Follow(const Touch& touch) {
  if (_isHeld) Owner().SetPosition(Camera::Main()->ScreenToWorldPoint(touch.position).Xy());
}

void AlphabetBoxObjCtrl::LetGo() {
  // Ignores the end of a touch that `PickUp` turned down, and takes each lift to its outcome just
  // once.
  if (!std::exchange(_isHeld, false)) return;
  _anim->SetEnabled(true);
  _anim->Play("sticker_scale_down");
  if (_isCollision && !_isWrongObj) {
    Correct();
  } else {
    Wrong(_isCollision);
  }
  GameAlphabetBox::Instance->StartShake();
}

void AlphabetBoxObjCtrl::Correct() {
  // Keeps other stickers from being lifted during the fall. `CorCorrect` and the box's "correct"
  // clip both call `SetMovable` later.
  GameAlphabetBox::Instance->CanMove = false;
  // Also raises the game's count of correct stickers, so it must run once for each.
  GameAlphabetBox::Instance->PlayBoxAnim(BoxCorrectAnimName);
  StartRoutine(CorCorrect());
}

Routine AlphabetBoxObjCtrl::CorCorrect() {
  _anim->Play("drop");
  // Gives the animator a frame to enter "drop", so that the length read next belongs to that
  // state.
  co_await NextFrame();
  co_await Seconds(_anim->StateLength());
  const auto game = GameAlphabetBox::Instance;
  game->SetMovable();
  game->PlaySound(_voiceIndex);
  // The hint waits before it chooses a sticker, and by then this one is inactive and is left out.
  game->Hint();
  isTouched = false;
  Owner().SetActive(false);
}

void AlphabetBoxObjCtrl::Wrong(bool useBoxAnim) {
  GameAlphabetBox::Instance->PlaySound(AlphabetBoxSoundNames::Wrong, false);
  if (useBoxAnim) GameAlphabetBox::Instance->PlayBoxAnim(BoxWrongAnimName);
  StartRoutine(CorWrong());
}

Routine AlphabetBoxObjCtrl::CorWrong() {
  const Vec3 from = Owner().LocalPosition();
  co_await Over(MoveAnimTime, [&](float share) { Owner().SetLocalPosition(Lerp(from, _startPos, share)); });
  // Fills the time up to 0.5 seconds: 0.35 for the flight and 0.15 at rest, before the sticker can
  // be lifted again.
  co_await Seconds(CorrectAnimTime - MoveAnimTime);
  isTouched = false;
  Owner().sortingOrder = 0;
  GameAlphabetBox::Instance->Hint();
}

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
