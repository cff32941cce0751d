#pragma once

#include "engine/drawing/sprite.h"
#include "engine/input/input.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Game::ShoppingCart {

// A thing on the shelf that can be dragged into the cart.
class DraggableItem final : public engine::Component {
 public:
  void SetItem(engine::Sprite sprite);
  // Falls into the cart for good.
  void ScaleDown();
  void ResetPosition();

  engine::Sprite itemSprite;

 private:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void SetTouchReciever();
  void PickUp();
  void Follow(const engine::Touch& touch);
  void LetGo();
  engine::Routine CorScaleDown();

  engine::Vec2 _startPos;
  engine::Ref<engine::Object> _cartTrans;
  bool _touched = false;
  // It lies over the cart.
  bool _checkable = false;
};

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
