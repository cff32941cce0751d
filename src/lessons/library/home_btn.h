#pragma once

#include "engine/drawing/sprite.h"
#include "engine/objects/component.h"
#include "engine/widgets/image.h"

// The library's way back to the map. It looks different while the category strip has pushed the bar away.
class HomeBtn final : public engine::Component {
 public:
  void BackButtonClick();
  void SetHighlightedStatus() { Owner().Get<engine::Image>()->SetSprite(selectedImg); }
  void SetNormalStatus() { Owner().Get<engine::Image>()->SetSprite(normalImg); }

  engine::Sprite selectedImg;
  engine::Sprite normalImg;
};

class Navigationbar final : public engine::Component {
 public:
  void BackButtonClick();
};
