/*
 * Keeps a sound setting, the switch's picture and its knob in step. Awake reads the saved setting,
 * and each change passes through SetStateAndStartAnimation, which tells the listeners, saves the
 * value and starts the slide. The slider takes no input itself.
 */
#include "accounts/parents/toggle_switch.h"

#include "engine/core/log.h"
#include "engine/widgets/image.h"
#include "foundation/sound/setting_manager.h"

void ToggleSwitch::SetupSliderComponent() {
  _slider = Owner().Get<engine::Slider>();
  if (!_slider) return engine::Log::Error("No slider found!");
  _slider->interactable = false;
  SetupSliderStatus();
}

void ToggleSwitch::SetupSliderStatus() {
  const bool music = type == ToggleSwitchSettingType::AudioBackground;
  const bool state =
      music ? SettingManager::Instance()->GetBGMSoundEnable() : SettingManager::Instance()->GetEffectSoundEnable();
  engine::Log::Debug(music ? "[ToggleSwitch] bgm status:" : "[ToggleSwitch] sound effect status:", state);
  // Needed for a saved off: `_currentValue` already starts as false, so the call below sees no
  // change and sets no picture.
  ShowBackground(state);
  SetStateAndStartAnimation(state);
}

void ToggleSwitch::SetStateAndStartAnimation(bool state) {
  // The event comes before the save, so during a tap its listeners still find the old value in
  // SettingManager.
  if (std::exchange(_currentValue, state) != state) {
    (state ? onToggleOn : onToggleOff).Invoke();
    ToggleClick(state);
    ShowBackground(state);
  }
  RestartRoutine(_animateSliderCoroutine, AnimateSlider());
}

void ToggleSwitch::ToggleClick(bool state) const {
  if (type == ToggleSwitchSettingType::AudioBackground) {
    SettingManager::Instance()->SetBGMSoundEnable(state);
  } else {
    SettingManager::Instance()->SetEffectSoundEnable(state);
  }
}

void ToggleSwitch::ShowBackground(bool state) const {
  backgroundObj->Get<engine::Image>()->SetSprite(state ? onBackgroundImage : offBackgroundImage);
}

engine::Routine ToggleSwitch::AnimateSlider() {
  // Starts from where the knob stands, so a tap in mid-slide at 0.4 turns it back from 0.4 without
  // a jump.
  return engine::Over(animationDuration, [this, start = _slider->Value()](float t) {
    _slider->SetValue(engine::Lerp(start, _currentValue ? 1.f : 0.f, Eased(engine::Ease::Smooth, t)));
    if (transitionEffect) transitionEffect();
  });
}
