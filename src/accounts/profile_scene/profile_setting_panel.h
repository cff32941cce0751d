/*
 * Holds the form's state between opening and saving: the chosen age position, the avatar index and
 * whether a profile exists yet. The scene's builder must fill the public references before the
 * panel is opened, because OnEnable uses them. ProfileScene shows and hides the panel.
 */
#pragma once

#include <optional>

#include "accounts/profile_scene/profile_panels.h"
#include "engine/animation/animator.h"
#include "engine/widgets/input_field.h"

// Takes the child's name, age and avatar, and saves them.
class ProfileSettingPanel final : public IProfilePanel {
 public:
  // Nothing for an age that has no button.
  static std::optional<int> PositionOfAge(int age);

  void Init() override;
  void OnValueChanged();

  AvatarView avatar;
  engine::Ref<engine::Animator> iconLineAnim;
  engine::Ref<engine::Object> bgFront;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Object> inputFieldChecker;
  engine::Color inputFieldDefaultColor, inputFieldSelectionColor, inputFieldActiveColor;
  // One for each position: Init and AgeBtnClicked go through AgeCount of them.
  std::vector<engine::Ref<engine::Button>> ageBtns;
  std::vector<engine::Sprite> ageBtnDefaultSprites, ageBtnActiveSprites;
  engine::Ref<engine::Button> backBtn, completeBtn, nextBtn, prevBtn;

 private:
  static constexpr int AgeOffset = 2;
  // With the offset of 2 this covers ages 2 to 6.
  static constexpr int AgeCount = 5;
  static constexpr size_t NameMinLength = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool CheckInput() const { return inputField->GetText().size() >= NameMinLength && _selectedAgeIdx; }
  void AgeBtnClicked(int position);
  void ShowAvatar(int index);
  void SwipeCharacter(int step);
  void SaveProfile() const;
  void GoBack() const;
  void TintField(engine::Color color) const { inputField->Owner().Get<engine::Image>()->color = color; }

  // Saving creates a profile instead of updating one.
  bool _checkFirst = false;
  bool _isFocused = false;
  // A position from 0 to 4, not an age; empty until one is chosen.
  std::optional<int> _selectedAgeIdx;
  int _chIdx = 0;
};
