#pragma once

#include "engine/drawing/sprite.h"
#include "engine/objects/object.h"
#include "engine/widgets/button.h"

namespace TheTolvenzaCompany::AIWriting {

// Which of the board's three buttons can be pressed, and how they look.
class AIWritingUIManager final : public engine::Component {
 public:
  struct BoardButton {
    engine::Ref<engine::Button> button;
    engine::Sprite normalImg;
    engine::Sprite pressedImg;
  };

  void SetTrashButtonStatus(bool isActive) { SetStatus(_trash, isActive); }
  void SetHintButtonStatus(bool isActive) { SetStatus(_hint, isActive); }
  void SetCheckButtonStatus(bool isActive) { SetStatus(_check, isActive); }
  void SetAllButtons(bool isActive);

  void SetButtonsToActive() { SetAllButtons(true); }
  // Shows the row, with no button to press.
  void SetButtonsToInActive();
  void SetInitButtonStatus();
  // All are off while the hint plays, and afterwards as they were.
  void SetHintActivate();
  void SetHintInActivate();

  engine::Ref<engine::Object> _uiButtonGroups;
  BoardButton _trash, _hint, _check;
  engine::Color _normalColor, _pressedColor;

 private:
  void Awake() override;
  void SetStatus(const BoardButton& target, bool isActive) const;

  bool _isActiveTrashBtnBeforeStatus = false;
  bool _isActiveCheckBtnBeforeStatus = false;
};

}  // namespace TheTolvenzaCompany::AIWriting
