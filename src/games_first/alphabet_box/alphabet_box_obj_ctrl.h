#pragma once

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/input/input.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

// A picture sticker that can be dragged into the box.
class AlphabetBoxObjCtrl final : public engine::Component {
 public:
  void SetObj(engine::Sprite sprite, int voiceIndex, bool isWrong);
  void Correct();
  void Wrong(bool useBoxAnim);

  bool isTouched = false;

 private:
  static constexpr const char* BoxColName = "BoxCol";
  static constexpr const char* BoxCorrectAnimName = "correct";
  static constexpr const char* BoxWrongAnimName = "wrong";
  static constexpr float MoveAnimTime = 0.35f;
  static constexpr float CorrectAnimTime = 0.5f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void SetTouchReciever();
  void PickUp();
  void Follow(const engine::Touch& touch);
  void LetGo();
  engine::Routine CorCorrect();
  engine::Routine CorWrong();

  engine::Ref<engine::Animator> _anim;
  engine::Vec3 _startPos;
  int _voiceIndex = -1;
  bool _isWrongObj = false;
  bool _isCollision = false;
  // Under the finger; `isTouched` lasts on until the sticker is home again.
  bool _isHeld = false;
};

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
