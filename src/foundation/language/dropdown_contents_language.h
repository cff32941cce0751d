#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/objects/object.h"
#include "engine/runtime/application.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"

// The panel that holds the language drop-down: the account pop-up.
class LanguagePanel : public engine::Component {
 public:
  virtual void ChangePopupLanguage() = 0;
  virtual void ChangeDropdownArrowStatus(bool open) = 0;
};

// Makes the `Dropdown` beside it choose the contents language. Add it after the drop-down, so that a click
// finds the list open.
class DropdownContentsLanguage final : public engine::PointerHandler {
 public:
  static std::string GetLanguageName(engine::SystemLanguage language);

  void OnChangeValue(int index);
  void OnPointerClick(const engine::PointerEvent&) override;
  // Plays the state on every row of the open list.
  void SendMessageChangeValue(const std::string& state);

  // The background while the list is open, and while it is closed.
  engine::Sprite onImage;
  engine::Sprite offImage;

 private:
  void OnEnable() override { ShowBackground(offImage); }
  void Start() override;
  void ShowBackground(const engine::Sprite& sprite);

  std::map<int, engine::SystemLanguage> dicLanguageInfo;
  int nSelectValue = -1;
  std::vector<engine::Ref<engine::Object>> lstItem;
};

// Goes on the drop-down's list, and so turns the panel's arrow for as long as that is open.
class DropdownTriggerActive final : public engine::Component {
 private:
  void Awake() override;
  void OnEnable() override { TurnArrow(true); }
  void OnDestroy() override { TurnArrow(false); }
  void TurnArrow(bool open) {
    if (infoPopup) infoPopup->ChangeDropdownArrowStatus(open);
  }

  engine::Ref<LanguagePanel> infoPopup;
};
