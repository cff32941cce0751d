#pragma once

#include <string>

#include "engine/objects/node.h"

namespace TheTolvenzaCompany::English::UI {

struct PopupLook {
  // A sprite above the message, for those who cannot read it yet.
  std::string picture;
  // Each button shows a picture of "ui/icons", and beside it the label that the pop-up sets as the text of
  // the button's first child. A button without an icon is left out.
  std::string actionIcon = "check";
  std::string closeIcon = {};
  // True for buttons whose labels stay empty.
  bool iconsOnly = false;
};

// Dims the screen and builds "popup_bg" with the children that `Popup` wires. Answers "popup_bg".
//
//   BuildPopupFrame(root.With<PopupError>(), {.picture = "ui/icons/warning"});
engine::Node BuildPopupFrame(engine::Node root, const PopupLook& look);

void BuildLoadingPopup(engine::Node root);
void BuildErrorPopup(engine::Node root);

}  // namespace TheTolvenzaCompany::English::UI
