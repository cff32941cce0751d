#pragma once

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/objects/object.h"
#include "engine/widgets/pointer.h"

// The press feedback of a top button. The profile button's picture also sinks while it is held.
class ButtonEventHandler final : public engine::PointerHandler {
 public:
  explicit ButtonEventHandler(engine::Ref<engine::Animator> animator) : _animator(std::move(animator)) {}
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override { MoveIcon(IconLift); }

 private:
  static constexpr float IconLift = 8;

  void Awake() override;
  void MoveIcon(float y);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Object> _iconRect;
};
