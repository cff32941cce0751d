/*
 * Turns touches on a shelf item into picking up, dragging and dropping. Trigger callbacks note
 * whether the item lies over the target, and that note decides what a release does: over the
 * target the item goes to GameShoppingCart::CheckCorrect, elsewhere it returns to its place. The
 * game answers with ScaleDown or ResetPosition. Its canTouch flag gates every step of the drag.
 */
#include "games_first/shopping_cart/draggable_item.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"
#include "foundation/utils/utils.h"
#include "games_first/shopping_cart/game_shopping_cart.h"

namespace TheTolvenzaCompany::Game::ShoppingCart {

using namespace engine;

void DraggableItem::Start() {
  // Kept in local coordinates because ResetPosition restores it with SetLocalPosition.
  _startPos = Owner().LocalPosition().Xy();
  SetTouchReciever();
}

void DraggableItem::SetTouchReciever() {
  const auto reciever = Owner().Get<Kestrowind::Dev::TouchReciever>();
  if (!reciever) return;
  reciever->SetOnTouchBegin(this, [this] { PickUp(); })
      .SetOnTouchDrag(this, &DraggableItem::Follow)
      .SetOnTouchEnd(this, [this] { LetGo(); });
}

void DraggableItem::SetItem(Sprite sprite) {
  if (const auto renderer = Owner().Get<SpriteRenderer>()) renderer->SetSprite(itemSprite = std::move(sprite));
}

void DraggableItem::PickUp() {
  const auto game = GameShoppingCart::Instance;
  // A press whose button is already up in this frame starts no drag.
  if (!game->canTouch || Input::GetMouseButtonUp(0)) return;
  game->TouchSound();
  game->StopHint();
  _touched = true;
  Owner().sortingOrder = 6;
  English::Utils::Utils::Instance()->TouchScaleMotion(&Owner(), true, 0.05f);
}

void DraggableItem::Follow(const Touch& touch) {
  if (GameShoppingCart::Instance->canTouch && _touched)
    Owner().SetPosition(Camera::Main()->ScreenToWorldPoint(touch.position).Xy());
}

void DraggableItem::LetGo() {
  if (!GameShoppingCart::Instance->canTouch || !_touched) return;
  if (_checkable) {
    GameShoppingCart::Instance->CheckCorrect(this);
  } else {
    ResetPosition();
  }
}

void DraggableItem::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != "Target") return;
  // Set together with _checkable, so the parent that CorScaleDown needs is known before a release
  // can reach CheckCorrect. Leaving the target clears only the flag.
  _cartTrans = &other.Owner();
  _checkable = true;
}

void DraggableItem::OnTriggerExit(Collider& other) {
  if (other.Owner().tag == "Target") _checkable = false;
}

void DraggableItem::ResetPosition() {
  _touched = false;
  Owner().sortingOrder = 0;
  Owner().SetLocalPosition(_startPos);
  English::Utils::Utils::Instance()->TouchScaleMotion(&Owner(), false, 0.05f);
  GameShoppingCart::Instance->DoHint();
}

void DraggableItem::ScaleDown() {
  Owner().Get<BoxCollider>()->SetEnabled(false);
  StartRoutine(CorScaleDown());
}

// The cart measures in world units.
Routine DraggableItem::CorScaleDown() {
  const Vec3 above{0.5f, 5}, inside{0, 1};
  // The new parent is scaled by kCanvasUnitsPerWorldUnit, so dividing by it here keeps the item's
  // apparent size after SetParent.
  const Vec3 usual = Owner().LocalScale() / kCanvasUnitsPerWorldUnit, swollen = usual * 1.25f;
  Owner().SetParent(_cartTrans);
  Owner().SetLocalPosition(above);
  co_await Over(0.1f, [&](float share) { Owner().SetLocalScale(Lerp(usual, swollen, share)); });
  // The item shrinks and drops together: halfway through, its scale is 0.625 of usual and its
  // place is {0.25, 3}.
  co_await Over(0.2f, [&](float share) {
    Owner().SetLocalScale(swollen * (1 - share));
    Owner().SetLocalPosition(Lerp(above, inside, share));
  });
  GameShoppingCart::Instance->SetInnerImg(itemSprite);
  // HintStart passes over inactive items, so the hint won't point at one that was bought.
  Owner().SetActive(false);
}

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
