#pragma once

#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"

namespace TheTolvenzaCompany::Game::ScenePuzzle {

class ScenePuzzleCardCtrl final : public engine::Component {
 public:
  // The five places of the scene; the lesson's words take them in order.
  enum class CardType { gfn, blowfish, bluetang, starfish, turtle };

  void SetCard(int character, engine::Sprite sprite);
  void PlayCardAnim(const std::string& state);
  // Sends a copy of the picture flying to `target`.
  void Correct(engine::Vec3 target);
  void DoHint();
  void StopHint();

  CardType cardType = CardType::gfn;
  bool CanTouch = false;

 private:
  void Start() override;
  void OnTouch();
  engine::Routine CorMoveObj(engine::Vec3 target);
  static engine::Routine CorScaleDown(engine::Ref<engine::Object> copy);

  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::SpriteRenderer> _chSpriteRenderer;
  bool _doingHint = false;
};

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
