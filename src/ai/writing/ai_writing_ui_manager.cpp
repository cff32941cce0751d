/*
 * Switches the board's buttons between a normal and a pressed look. SetStatus changes sprite,
 * colours and interactable together, so interactable can be read back later as the button's state.
 * The hint pair relies on that: SetHintActivate has to run before SetHintInActivate, which
 * restores what the first one saved.
 */
#include "ai/writing/ai_writing_ui_manager.h"

#include "engine/widgets/image.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingUIManager::Awake() {
  _uiButtonGroups->SetActive(false);
  SetAllButtons(false);
}

void AIWritingUIManager::SetStatus(const BoardButton& target, bool isActive) const {
  const auto image = target.button->Owner().Get<engine::Image>();
  image->SetSprite(isActive ? target.normalImg : target.pressedImg);
  for (const auto& graphic : image->Owner().GetAllInChildren<engine::Graphic>())
    graphic->color = isActive ? _normalColor : _pressedColor;
  target.button->interactable = isActive;
}

void AIWritingUIManager::SetAllButtons(bool isActive) {
  for (const BoardButton* target : {&_trash, &_hint, &_check}) SetStatus(*target, isActive);
}

void AIWritingUIManager::SetButtonsToInActive() {
  _uiButtonGroups->SetActive(true);
  SetAllButtons(false);
}

void AIWritingUIManager::SetInitButtonStatus() {
  SetAllButtons(false);
  // With nothing drawn there is nothing to clear or check, so the hint alone can be pressed.
  SetHintButtonStatus(true);
}

void AIWritingUIManager::SetHintActivate() {
  // Read before SetAllButtons, which would turn both to false and lose them.
  _isActiveTrashBtnBeforeStatus = _trash.button->interactable;
  _isActiveCheckBtnBeforeStatus = _check.button->interactable;
  SetAllButtons(false);
}

void AIWritingUIManager::SetHintInActivate() {
  SetTrashButtonStatus(_isActiveTrashBtnBeforeStatus);
  SetCheckButtonStatus(_isActiveCheckBtnBeforeStatus);
  SetHintButtonStatus(true);
}

}  // namespace TheTolvenzaCompany::AIWriting
