#pragma once

#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"

namespace TheTolvenzaCompany::Game::Fishing {

// A bubble or a creature that swims across the sea until it is tapped.
class FishingPlayableObjCtrl final : public engine::Component {
 public:
  enum class PlayableObjTypes { item, fish };

  void SetItem(engine::Sprite sprite, int slot);
  void ActiveHint(bool active) const;
  // The hook has reached it.
  void Catched();
  // The hook has brought it up.
  void PlayOut();
  // Bursts, if it is a bubble of that slot.
  void PopItem(int slot);

  PlayableObjTypes playableObjTypes = PlayableObjTypes::fish;
  engine::Ref<engine::Animator> objAnim, outAnim;
  engine::Ref<engine::SpriteRenderer> item;
  int itemIndex = -1;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Touch();
  engine::Routine CorOut();
  bool IsBubble() const { return playableObjTypes == PlayableObjTypes::item; }
  bool InBounds() const { return std::abs(Owner().LocalPosition().x) < _maxPos; }

  engine::Ref<engine::Object> _bubbleGlow;
  bool _isCatched = false;
  bool _canMove = true;
  float _dir = 1;
  float _speed = 3;
  bool _checkEnd = false;
  float _maxPos = 1800;
};

}  // namespace TheTolvenzaCompany::Game::Fishing
