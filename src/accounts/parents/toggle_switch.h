/*
 * A two-state switch that a tap or a caller flips, tied to a sound setting by its type. Toggle and
 * ToggleByGroupManager share one path, which notifies listeners only on a real change but restarts
 * the slide either way. The sprites and `backgroundObj` must be set before Awake, which already
 * draws the state.
 */
#pragma once

#include "engine/animation/curve.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/slider.h"

enum class ToggleSwitchSettingType { AudioBackground, AudioEffect };

// A switch for one of the sound settings. The `Slider` beside it only serves as its knob.
class ToggleSwitch final : public engine::PointerHandler {
 public:
  explicit ToggleSwitch(ToggleSwitchSettingType type) : type(type) {}

  bool CurrentValue() const { return _currentValue; }
  void OnPointerClick(const engine::PointerEvent&) override { Toggle(); }
  void Toggle() { SetStateAndStartAnimation(!_currentValue); }
  void ToggleByGroupManager(bool state) { SetStateAndStartAnimation(state); }

  const ToggleSwitchSettingType type;
  engine::Event<> onToggleOn, onToggleOff;
  engine::Sprite onBackgroundImage, offBackgroundImage;
  engine::Ref<engine::Object> backgroundObj;
  // Called at each step of the slide.
  engine::Action transitionEffect;

 private:
  static constexpr float animationDuration = 0.5f;

  void Awake() override { SetupSliderComponent(); }
  void SetupSliderComponent();
  void SetupSliderStatus();
  void SetStateAndStartAnimation(bool state);
  void ToggleClick(bool state) const;
  void ShowBackground(bool state) const;
  engine::Routine AnimateSlider();

  // Starts as off, so a saved setting of on counts as a first change and fires onToggleOn.
  bool _currentValue = false;
  engine::Ref<engine::Slider> _slider;
  engine::RoutineHandle _animateSliderCoroutine;
};
