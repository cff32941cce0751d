#pragma once

#include "engine/core/math.h"
#include "engine/drawing/texture.h"

namespace Kestrowind::Painter {

enum class ColorBlendType { UseColor, UseBrush, UsePattern, NeutralBrush, NeutralPattern, AlphaOnly, EraseByAlpha };

class Brush final {
 public:
  Brush(engine::TexturePtr texture, float scale, engine::Color color,
        ColorBlendType blending = ColorBlendType::UseColor)
      : BrushTexture(std::move(texture)), Color(color), ColorBlending(blending), brushScale(engine::Clamp01(scale)) {}

  Brush Clone() const { return *this; }

  // A share of the canvas, from 0 to 1.
  float Scale() const { return brushScale; }
  void SetScale(float scale) { brushScale = engine::Clamp01(scale); }

  // The stamp's shape.
  engine::TexturePtr BrushTexture;
  // Lies over the whole canvas and shows through the stamp.
  engine::TexturePtr PatternTexture;
  // Keeps the stamp's shape on a canvas that is not square.
  bool AutoBrushRatio = false;
  float RotateAngle = 0;
  engine::Color Color;
  ColorBlendType ColorBlending;

 private:
  float brushScale;
};

}  // namespace Kestrowind::Painter
