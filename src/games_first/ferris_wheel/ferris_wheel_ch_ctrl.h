#pragma once

#include "engine/objects/object.h"
#include "foundation/touch/touch_reciever.h"

namespace TheTolvenzaCompany::Game::FerrisWheel {

// A rider who waits to be dragged into a basket.
class FerrisWheelChCtrl final : public engine::Component {
 public:
  void ActiveTouch(bool active);
  void ResetPos() const { Owner().SetPosition(_returnBackPos); }
  // The nearest of the baskets that it touches.
  engine::Ref<engine::Object> CheckDistance() const;

 private:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void PickUp();
  void LetGo();

  engine::Ref<engine::Object> _shadowObj;
  std::vector<engine::Ref<engine::Object>> _lstBasketTrans;
  engine::Vec3 _returnBackPos;
  engine::Ref<Kestrowind::Dev::TouchReciever> _touchReciever;
};

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
