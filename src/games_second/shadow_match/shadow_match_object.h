#pragma once

#include "engine/drawing/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/objects/object.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"

// Marks a place that a shadow can be dropped on.
class TargetSpriteObject final : public engine::Component {};

// A picture that flies to the board, turns into its shadow there, and is dragged back by the child.
class ShadowMatchObject final : public engine::Component {
 public:
  static constexpr float kStartScale = 100;

  // Two objects match when their names differ, but not in the part after the last "_".
  static bool IsMatched(const engine::Object& one, const engine::Object& other);

  // World positions: where it was made, and its slot on the board.
  engine::Vec3 startPosition, targetPosition;
  bool needMoveToTargetPosition = false;
  int voiceIdx = 0;

 private:
  static constexpr float kEndScale = 70;
  static constexpr float kMoveDuration = 0.3f;
  static constexpr float kWobbleTime = 3;
  static constexpr int kHeldOrder = 13;
  static constexpr int kRestingOrder = 11;
  static constexpr int kDroppedSiblingIndex = 13;

  void Start() override;
  void Update() override;
  void Wobble();
  void MoveToSlot();
  engine::Sprite ShadowSprite() const;
  void Grab();
  void Follow(const engine::Touch& touch);
  void Drop();
  void Match();
  static void PlaySound(const std::string& name);

  engine::Ref<Kestrowind::Dev::TouchReciever> _touchReciever;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Sprite _originalSprite;
  engine::Vec3 _endDragPosition;
  float _elapsedTime = 0;
  float _timer = 0;
  float _startRotation = 0;
  bool _hasMatched = false;
  bool _animationActive = true;
};
