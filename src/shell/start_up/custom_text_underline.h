#pragma once

#include "engine/objects/component.h"

// Fills the label's child "underline" with as many underscores as the label is wide.
class CustomTextUnderline final : public engine::Component {
 private:
  void Start() override;
};
