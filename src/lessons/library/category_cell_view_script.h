#pragma once

#include "engine/core/event.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/component.h"

// One category of the library's strip. Its template shows it selected; it starts out in `defaultImg`.
class CategoryCellViewScript final : public engine::Component {
 public:
  // Raised with the category's id.
  static inline engine::Event<int> CategoryCellTap;

  void SetImageSprite(const engine::Sprite& sprite);
  void SetToDefaultStatus();
  void SetToSelectedStatus();
  void EnableAnimation(bool enable);
  void DeactivateAllChildren(bool deactivate);
  void OnClick();

  int CategoryId = 0;
  engine::Sprite defaultImg;

 private:
  void Start() override;

  engine::Sprite _selectedImg;
};
