#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 64;
  Color color = Color::Rgb(0x23406b);
  float outline = 0;
  Color outlineColor = kWhite;
  TextAlign align = TextAlign::Center;
  bool bold = true;
  // A share of the usual distance between lines. Lines never come so close that Andika's letters overlap.
  float lineSpacing = 1;
};

}  // namespace engine
