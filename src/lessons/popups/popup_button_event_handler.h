/*
 * Plays the button's "click" clip as soon as it is pressed; Awake finds the animator, and without
 * one a press plays nothing.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/widgets/pointer.h"

class PopupButtonEventHandler final : public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override {
    if (_anim) _anim->Play("click");
  }

 private:
  void Awake() override { _anim = Owner().Get<engine::Animator>(); }

  engine::Ref<engine::Animator> _anim;
};
